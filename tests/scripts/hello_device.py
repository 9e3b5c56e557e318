#!/usr/bin/env python3
"""A device on loopback UDP for the GUI trials: answers the console's hello with the model it is
given and the echo-card query (EA 01 32) with the card address 127.0.0.1; records nothing else.
Usage: hello_device.py PORT HELLO-ANSWER-HEX"""
import socket
import sys


def main():
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", int(sys.argv[1])))
    hello = bytes.fromhex(sys.argv[2])
    echo = bytes.fromhex("EA01 32 000C 7F000001 00 0D0A".replace(" ", ""))
    print("ready", flush=True)
    while True:
        data, peer = sock.recvfrom(65536)
        if data[:3] == b"\xe9\x01\x01":
            sock.sendto(hello, peer)
        elif data[:3] == b"\xea\x01\x32":
            sock.sendto(echo, peer)


if __name__ == "__main__":
    sys.exit(main())
