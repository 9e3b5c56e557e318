#!/usr/bin/env python3
"""Sends recorded wall-stream frames to a receiver on loopback: a command packet,
then each frame as 1204 data packets of 1530 bytes and one of 1080, then a command packet after
each frame. Pixel (x, y) of frame f holds blue x & 255, green y & 255, red (40 * f + 7) & 255; with --bars,
three bars of red, green and blue from left to right.

Usage: wall_stream_sender.py PORT [--frames N] [--fps F] [--source ADDRESS] [--to ADDRESS]
"""
import argparse
import socket
import struct
import sys
import time

WIDTH, HEIGHT = 320, 1920
FRAME = WIDTH * HEIGHT * 3
PIECE = 1530


def bars_bytes():
    """Three bars from left to right: red, green, blue (B,G,R bytes)."""
    third = WIDTH // 3
    row = bytes((0, 0, 255)) * third + bytes((0, 255, 0)) * third + \
        bytes((255, 0, 0)) * (WIDTH - 2 * third)
    return row * HEIGHT


def frame_bytes(index):
    red = (40 * index + 7) & 255
    row = bytearray()
    for x in range(WIDTH):
        row += bytes((x & 255, 0, red))
    out = bytearray()
    for y in range(HEIGHT):
        g = y & 255
        row[1::3] = bytes([g]) * WIDTH
        out += row
    return bytes(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("--frames", type=int, default=3)
    parser.add_argument("--fps", type=float, default=10.0)
    parser.add_argument("--source", default="127.0.0.1")
    parser.add_argument("--to", default="127.0.0.1", help="the receiver's address")
    parser.add_argument("--bars", action="store_true",
                        help="red, green and blue bars in place of the numbered pattern")
    args = parser.parse_args()
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind((args.source, 0))
    target = (args.to, args.port)
    sock.sendto(b"\x01", target)
    for index in range(args.frames):
        frame = bars_bytes() if args.bars else frame_bytes(index)
        for offset in range(0, FRAME, PIECE):
            piece = frame[offset:offset + PIECE]
            header = struct.pack(">BBHH", 2, offset >> 16, offset & 0xFFFF, len(piece))
            sock.sendto(header + piece, target)
            if offset % (PIECE * 64) == 0:
                time.sleep(0.0005)  # stays within the loopback receive buffer
        sock.sendto(b"\x01", target)
        time.sleep(1.0 / args.fps)
    return 0


if __name__ == "__main__":
    sys.exit(main())
