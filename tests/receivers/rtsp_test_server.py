#!/usr/bin/python3
"""The GStreamer RTSP test server the receiver tests play: videotestsrc (SMPTE bars, or a solid
colour) as H.264 at rtsp://127.0.0.1:<port>/live. Prints "ready <port>" once it serves.

Usage: rtsp_test_server.py [--port N] [--size WxH] [--pattern smpte|red|green|blue]
"""
import argparse
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402

PATTERNS = {"smpte": "pattern=smpte", "red": "pattern=red", "green": "pattern=green",
            "blue": "pattern=blue"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=8554)
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--pattern", default="smpte", choices=sorted(PATTERNS))
    parser.add_argument("--fps", type=int, default=30)
    parser.add_argument("--audio-only", action="store_true",
                        help="a stream without video (the reader must say so)")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service(str(args.port))
    factory = GstRtspServer.RTSPMediaFactory()
    video = (
        "( videotestsrc is-live=true %s ! video/x-raw,width=%d,height=%d,framerate=%d/1 ! "
        "videoconvert ! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=%d ! "
        "rtph264pay name=pay0 pt=96 config-interval=1 )"
        % (PATTERNS[args.pattern], width, height, args.fps, args.fps))
    audio = ("( audiotestsrc is-live=true ! audio/x-raw,rate=8000,channels=1 ! audioconvert ! "
             "rtpL16pay name=pay0 pt=97 )")
    factory.set_launch(audio if args.audio_only else video)
    factory.set_shared(True)
    server.get_mount_points().add_factory("/live", factory)
    if server.attach(None) == 0:
        print("cannot serve on port %d" % args.port, flush=True)
        return 1
    print("ready %d" % server.get_bound_port(), flush=True)
    GLib.MainLoop().run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
