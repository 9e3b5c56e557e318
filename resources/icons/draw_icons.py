#!/usr/bin/env python3
"""Draws the console's icon set as small SVG files next to this script.

Every picture is drawn on a 32 x 32 grid from the same few shapes, strokes and colours so that the
set reads as one family at 32 and at 16 pixels. Run it again after changing a picture:

    python3 resources/icons/draw_icons.py
"""

import os

INK = "#2d3e50"
BLUE = "#3d7cc9"
PALE_BLUE = "#d4e4f7"
GREEN = "#3b9b57"
PALE_GREEN = "#d7efdd"
RED = "#cf4336"
ORANGE = "#e8962c"
YELLOW = "#f4c542"
WHITE = "#ffffff"
GREY = "#8795a3"
PALE_GREY = "#e8ecf0"
DARK = "#34404c"


def stroke(width=1.5, colour=INK):
    return (f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def rect(x, y, w, h, fill, rx=1.5, line=INK, width=1.5):
    edge = stroke(width, line) if line else 'stroke="none"'
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {edge}/>'


def circle(cx, cy, r, fill, line=INK, width=1.5):
    edge = stroke(width, line) if line else 'stroke="none"'
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {edge}/>'


def path(d, fill="none", line=INK, width=1.5):
    edge = stroke(width, line) if line else 'stroke="none"'
    return f'<path d="{d}" fill="{fill}" {edge}/>'


def text(x, y, value, size, fill=WHITE):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans, sans-serif" font-size="{size}" '
            f'font-weight="bold" text-anchor="middle" fill="{fill}">{value}</text>')


def arrow(x1, y1, x2, y2, colour=BLUE, width=2.5):
    """A straight arrow from (x1, y1) to (x2, y2) with an open head."""
    dx, dy = x2 - x1, y2 - y1
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length, dy / length
    hx, hy = x2 - 4.5 * ux, y2 - 4.5 * uy
    px, py = -uy * 3.5, ux * 3.5
    head = f"M{hx + px:.1f} {hy + py:.1f} L{x2} {y2} L{hx - px:.1f} {hy - py:.1f}"
    return path(f"M{x1} {y1} L{x2} {y2}", line=colour, width=width) + path(
        head, line=colour, width=width)


def monitor(x=3, y=4, w=26, h=18, screen=PALE_BLUE):
    stand_x = x + w / 2
    return (rect(x, y, w, h, screen) +
            path(f"M{stand_x - 2} {y + h} L{stand_x - 3} {y + h + 4} "
                 f"M{stand_x + 2} {y + h} L{stand_x + 3} {y + h + 4}") +
            path(f"M{stand_x - 7} {y + h + 4} H{stand_x + 7}"))


def badge(colour, mark):
    """A round mark at the lower right corner: plus, minus, check or cross."""
    marks = {
        "plus": "M24 20.5 V27.5 M20.5 24 H27.5",
        "minus": "M20.5 24 H27.5",
        "check": "M20.8 24.2 L23.2 26.6 L27.2 21.6",
        "cross": "M21.5 21.5 L26.5 26.5 M26.5 21.5 L21.5 26.5",
    }
    return circle(24, 24, 6, colour, WHITE, 1.2) + path(marks[mark], line=WHITE, width=2)


def gear(cx, cy, r, fill=GREY):
    teeth = []
    for i in range(8):
        teeth.append(f'<rect x="{cx - 1.6}" y="{cy - r - 2.2}" width="3.2" height="4" rx="0.8" '
                     f'fill="{fill}" {stroke(1.1)} transform="rotate({i * 45} {cx} {cy})"/>')
    return "".join(teeth) + circle(cx, cy, r, fill, width=1.3) + circle(cx, cy, r / 2.6, WHITE,
                                                                         width=1.2)


def circular_arrow(colour=BLUE, cx=16, cy=16, r=9):
    return (path(f"M{cx + r} {cy} A{r} {r} 0 1 1 {cx + r * 0.2} {cy - r * 0.98}", line=colour,
                 width=2.6) +
            path(f"M{cx + r * 0.2 - 1} {cy - r * 0.98 - 4} L{cx + r * 0.2 + 3} {cy - r * 0.98} "
                 f"L{cx + r * 0.2 - 1} {cy - r * 0.98 + 4}", line=colour, width=2.6))


def wall_grid(x, y, w, h, cols, rows, fill=PALE_BLUE):
    parts = [rect(x, y, w, h, fill, rx=1)]
    for c in range(1, cols):
        parts.append(path(f"M{x + w * c / cols:.1f} {y} V{y + h}"))
    for r in range(1, rows):
        parts.append(path(f"M{x} {y + h * r / rows:.1f} H{x + w}"))
    return "".join(parts)


def connector(x, y, w, h, fill, pins, rows):
    """A trapezoid plug face with rows of pins."""
    d = f"M{x} {y} H{x + w} L{x + w - 3} {y + h} H{x + 3} Z"
    parts = [path(d, fill=fill)]
    for r in range(rows):
        count = pins - r
        for i in range(count):
            px = x + 4.5 + (w - 9) * (i + 0.5 * r) / max(pins - 1, 1)
            py = y + h * (r + 1) / (rows + 1)
            parts.append(circle(round(px, 1), round(py, 1), 0.9, WHITE, None))
    return "".join(parts)


def person(cx, cy, fill=BLUE):
    return (circle(cx, cy - 6, 4.5, fill) +
            path(f"M{cx - 9} {cy + 10} C{cx - 9} {cy}, {cx + 9} {cy}, {cx + 9} {cy + 10} Z",
                 fill=fill))


def folder(open_=False):
    if open_:
        return (path("M3 8 H12 L14 10 H26 V14 H3 Z", fill=YELLOW) +
                path("M3 26 L7 14 H30 L26 26 Z", fill="#f8d878"))
    return path("M3 8 H12 L14 10 H29 V26 H3 Z", fill=YELLOW)


def floppy(fill=BLUE):
    return (path("M5 4 H23 L28 9 V28 H5 Z", fill=fill) + rect(9, 4, 12, 8, WHITE, rx=0.5) +
            rect(17, 5.5, 2.5, 5, INK, rx=0.3, line=None) + rect(9, 17, 15, 11, WHITE, rx=0.5))


def power(colour):
    return (path("M12.6 8.8 A6 6 0 1 0 19.4 8.8", line=colour, width=2.4) +
            path("M16 6 V12.5", line=colour, width=2.4))


def star(cx, cy, r, fill=YELLOW):
    """A five-pointed star of outer radius r."""
    import math
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.1f} {cy - radius * math.sin(angle):.1f}")
    return path("M" + " L".join(points) + " Z", fill=fill, width=1)


def eye(cx=16, cy=13):
    return (path(f"M{cx - 9} {cy} C{cx - 6} {cy - 5}, {cx + 6} {cy - 5}, {cx + 9} {cy} "
                 f"C{cx + 6} {cy + 5}, {cx - 6} {cy + 5}, {cx - 9} {cy} Z", fill=WHITE, width=1.3) +
            circle(cx, cy, 2.6, BLUE, None))


def chip(fill, letter=None, grid=False):
    """A chip with pins on two sides, marked by a letter or by logic cells."""
    parts = [rect(4, 9, 16, 16, fill, rx=1.5)]
    for i in range(4):
        y = 12 + i * 3.3
        parts.append(path(f"M1.5 {y:.1f} H4 M20 {y:.1f} H22.5", width=1.3))
    if grid:
        parts.append(path("M9.3 9 V25 M14.7 9 V25 M4 14.3 H20 M4 19.7 H20", width=1))
    if letter:
        parts.append(text(12, 20.5, letter, 9))
    return "".join(parts)


def document(gear_fill=GREY):
    return (path("M4 3 H16 L21 8 V29 H4 Z", fill=WHITE) + path("M16 3 V8 H21") +
            gear(12.5, 19, 3.8, gear_fill))


def overlay_circle(cx, cy, r, fill):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" fill-opacity="0.75" '
            f'{stroke(1.1)}/>')


ICONS = {
    # devices and the link
    "device-select": rect(3, 9, 21, 13, PALE_GREY) + circle(8, 15.5, 1.6, GREEN, None) +
    circle(13, 15.5, 1.6, ORANGE, None) + path("M17 13 H21 M17 18 H21") +
    path("M25 13 L28 17 L31 13", line=BLUE, width=2.2) + path("M6 22 V25 M21 22 V25"),
    "connect": path("M1.5 16 H6") + rect(6, 11, 9, 10, PALE_BLUE, rx=2) +
    path("M15 13.5 H19 M15 18.5 H19", width=2) + rect(18, 9.5, 10, 13, PALE_GREY) +
    path("M28 16 H31") + badge(GREEN, "check"),
    "disconnect": path("M1.5 16 H5") + rect(5, 11, 8, 10, PALE_BLUE, rx=2) +
    path("M13 13.5 H16 M13 18.5 H16", width=2) + rect(20, 9.5, 9, 13, PALE_GREY) +
    path("M29 16 H31") + badge(RED, "cross"),
    "sync": path("M6.5 13 A10 10 0 0 1 24.5 10", line=BLUE, width=2.6) +
    path("M25.5 4.5 L25 10.5 L19 10", line=BLUE, width=2.6) +
    path("M25.5 19 A10 10 0 0 1 7.5 22", line=GREEN, width=2.6) +
    path("M6.5 27.5 L7 21.5 L13 22", line=GREEN, width=2.6),
    "exit": rect(5, 4, 14, 24, PALE_GREY, rx=1) + path("M5 4 L13 7 V31 L5 28 Z", fill=GREY) +
    circle(11, 17, 1, INK, None) + arrow(16, 16, 30, 16, RED),
    # wall and layout
    "open-window": rect(3, 5, 23, 19, WHITE) + rect(3, 5, 23, 5, BLUE, rx=1.5) +
    badge(GREEN, "plus"),
    "splice": wall_grid(3, 5, 26, 20, 2, 2) + path("M16 9 V21 M10 15 H22", line=BLUE, width=2.5),
    "test": rect(3, 5, 26, 20, WHITE, rx=1) +
    "".join(rect(4 + i * 4, 6, 4, 18, c, rx=0, line=None) for i, c in enumerate(
        [WHITE, YELLOW, "#5cc8d8", GREEN, "#c15fc7", RED])) + rect(3, 5, 26, 20, "none", rx=1),
    "input-card": rect(3, 8, 26, 16, PALE_GREEN) + rect(11, 11.5, 9, 9, DARK, rx=1) +
    "".join(path(f"M{9 + i * 3.2:.1f} 24 V28", line=ORANGE, width=1.6) for i in range(5)) +
    circle(6.5, 12, 1.3, GREEN, None) + circle(6.5, 20, 1.3, GREEN, None) +
    path("M20 14 H26 M20 18 H26", line=GREEN, width=1.2),
    "screen-group": rect(2, 9, 9, 8, PALE_BLUE, rx=1) + rect(21, 9, 9, 8, PALE_BLUE, rx=1) +
    rect(9, 5, 14, 11, PALE_BLUE, rx=1) + path("M16 16 V21 M11 21 H21") +
    path("M6.5 17 V20 M25.5 17 V20"),
    "config": gear(16, 16, 8),
    "mode-recall": rect(3, 4, 20, 16, WHITE) + rect(5.5, 6.5, 7, 11, PALE_BLUE, rx=0.5) +
    rect(14, 6.5, 6.5, 5, PALE_BLUE, rx=0.5) + arrow(17, 23, 29, 23, GREEN) +
    path("M11 20 V23 H17", line=GREEN, width=2.5),
    "mode-save": floppy(),
    "factory-default": gear(16, 16, 5.5, PALE_GREY) +
    path("M27 16 A11 11 0 1 1 21.5 6.5", line=ORANGE, width=2.6) +
    path("M21 2 L22 7 L17 8.5", line=ORANGE, width=2.6),
    "wall": wall_grid(3, 6, 26, 18, 3, 2),
    "wall-1": wall_grid(2, 4, 22, 16, 2, 2) + circle(24, 24, 6.5, BLUE, WHITE, 1.2) +
    text(24, 28, "1", 10),
    "wall-2": wall_grid(2, 4, 22, 16, 2, 2) + circle(24, 24, 6.5, BLUE, WHITE, 1.2) +
    text(24, 28, "2", 10),
    "wall-3": wall_grid(2, 4, 22, 16, 2, 2) + circle(24, 24, 6.5, BLUE, WHITE, 1.2) +
    text(24, 28, "3", 10),
    "wall-4": wall_grid(2, 4, 22, 16, 2, 2) + circle(24, 24, 6.5, BLUE, WHITE, 1.2) +
    text(24, 28, "4", 10),
    "channel-setting": path("M8 5 V27 M16 5 V27 M24 5 V27", line=GREY, width=2) +
    rect(5, 18, 6, 4, BLUE, rx=1) + rect(13, 8, 6, 4, BLUE, rx=1) +
    rect(21, 14, 6, 4, BLUE, rx=1),
    "monitor-comb-1": monitor() + path("M18 4 V22 M18 10 H29 M18 16 H29"),
    "monitor-comb-2": monitor() + path("M16 4 V22"),
    "screen-config": monitor() + gear(22, 13, 4.2),
    "screen-gap": rect(2, 8, 11, 14, PALE_BLUE, rx=1) + rect(19, 8, 11, 14, PALE_BLUE, rx=1) +
    path("M14.5 15 H17.5", line=ORANGE, width=2) +
    path("M15.5 12.5 L13.5 15 L15.5 17.5 M16.5 12.5 L18.5 15 L16.5 17.5", line=ORANGE,
         width=1.6) + path("M7.5 22 V26 M24.5 22 V26"),
    "output-map": rect(2, 12, 7, 8, PALE_GREEN, rx=1) + wall_grid(19, 5, 11, 22, 1, 3) +
    path("M9 16 L19 8.5 M9 16 L19 16 M9 16 L19 23.5", line=GREEN, width=1.6),
    "position-lock": path("M10 14 V10 A6 6 0 0 1 22 10 V14", width=2.4) +
    rect(6, 14, 20, 14, YELLOW, rx=2) + circle(16, 20, 2, INK, None) +
    path("M16 21 V24.5", width=2),
    # pictures, subtitles, OSD
    "insert-image": rect(2, 4, 23, 19, WHITE) + circle(9, 10, 2.5, YELLOW, None) +
    path("M4 21 L11 14 L15 18 L19 13 L23 21 Z", fill=GREEN, line=None) + badge(BLUE, "plus"),
    "subtitles": monitor() + path("M7 14 H16", line=RED, width=2.2) +
    path("M18 14 H25", line=GREEN, width=2.2) + path("M9 18 H23", line=BLUE, width=2.2),
    "osd-on": monitor() + rect(6, 7, 10, 6, ORANGE, rx=1, line=None) + badge(GREEN, "check"),
    "osd-off": monitor() + rect(6, 7, 10, 6, GREY, rx=1, line=None) + badge(RED, "cross"),
    "screens-on": monitor(screen=PALE_GREEN) + power(GREEN),
    "screens-off": monitor(screen=PALE_GREY) + power(RED),
    "echo-config": monitor() + path("M7 13 C10 8, 22 8, 25 13 C22 18, 10 18, 7 13 Z", fill=WHITE,
                                    width=1.3) + circle(16, 13, 2.6, BLUE, None),
    # inputs
    "source-vga": connector(4, 9, 24, 14, BLUE, 5, 3),
    "source-cvbs": circle(16, 16, 11, PALE_GREY) + circle(16, 16, 7, YELLOW) +
    circle(16, 16, 2.2, INK, None),
    "source-dvi": rect(3, 9, 26, 14, WHITE, rx=2) +
    "".join(circle(7 + i * 2.8, 13 + r * 3, 0.9, INK, None) for r in range(3) for i in range(5)) +
    path("M23.5 16 H27", width=2) + path("M25.2 13.5 V18.5", width=1.2),
    "source-hdmi": path("M3 11 H29 V17 L26 21 H6 L3 17 Z", fill=DARK) +
    path("M7 14.5 H25", line=YELLOW, width=1.6),
    "source-input": rect(15, 6, 14, 20, PALE_BLUE) + arrow(2, 16, 21, 16, GREEN, 2.8),
    "source-signal": rect(3, 6, 26, 20, PALE_GREY) +
    path("M5 16 C8 6, 11 6, 13 16 S18 26, 21 16 S26 6, 27 12", line=BLUE, width=2.2),
    # switching
    "cut": rect(3, 6, 13, 20, BLUE, rx=0, line=None) + rect(16, 6, 13, 20, ORANGE, rx=0, line=None) +
    rect(3, 6, 26, 20, "none", rx=1) + path("M16 3 V29", width=2),
    "fade": '<defs><linearGradient id="f" x1="0" x2="1"><stop offset="0" stop-color="' + BLUE +
    '"/><stop offset="1" stop-color="' + ORANGE + '"/></linearGradient></defs>' +
    rect(3, 6, 26, 20, "url(#f)", rx=1),
    "effects": path("M14 3 L16.8 10.2 L24.5 10.5 L18.4 15.3 L20.6 22.8 L14 18.4 L7.4 22.8 "
                    "L9.6 15.3 L3.5 10.5 L11.2 10.2 Z", fill=YELLOW) +
    path("M25 20 V28 M21 24 H29", line=ORANGE, width=2) + path("M26 4 V8 M24 6 H28", line=BLUE,
                                                               width=1.6),
    # edge blending
    "projector": rect(3, 12, 18, 11, PALE_GREY, rx=2) + circle(15, 17.5, 3.5, WHITE) +
    path("M18.5 15 L30 9 V26 L18.5 20", fill="#fdf0c4", line=ORANGE, width=1.2) +
    circle(7, 16, 1.2, GREEN, None),
    "add": circle(16, 16, 12, GREEN, WHITE, 1.2) + path("M16 9 V23 M9 16 H23", line=WHITE,
                                                        width=3),
    "delete": circle(16, 16, 12, RED, WHITE, 1.2) + path("M9 16 H23", line=WHITE, width=3),
    "load-config": folder(True) + arrow(19, 22, 19, 3, BLUE, 2.4),
    "device-config": rect(3, 15, 16, 12, PALE_GREY) + circle(7, 21, 1.4, GREEN, None) +
    path("M11 19 H16 M11 23 H16") + arrow(23, 4, 23, 18, BLUE, 2.2) +
    arrow(28, 18, 28, 4, GREEN, 2.2),
    "reset": circular_arrow(BLUE),
    "undo": path("M9 12 H20 A7 7 0 0 1 20 26 H12", line=BLUE, width=2.8) +
    path("M13 6.5 L7.5 12 L13 17.5", line=BLUE, width=2.8),
    "auto-blending": path("M3 7 H18 V25 H3 Z", fill=PALE_BLUE) +
    path("M14 7 H29 V25 H14 Z", fill="#fde7c0") + rect(14, 7, 4, 18, "#b9c9a5", rx=0, line=None) +
    path("M3 7 H29 V25 H3 Z M14 7 V25 M18 7 V25") + text(16, 31, "A", 8, INK),
    "open-video": rect(3, 6, 26, 20, DARK, rx=2) +
    "".join(rect(5 + i * 5, 7.5, 2.5, 2, WHITE, rx=0.3, line=None) for i in range(5)) +
    "".join(rect(5 + i * 5, 22.5, 2.5, 2, WHITE, rx=0.3, line=None) for i in range(5)) +
    path("M13 11.5 L20.5 16 L13 20.5 Z", fill=GREEN, line=None),
    "equal": rect(3, 5, 26, 22, PALE_GREY) + rect(7, 11, 18, 3.5, BLUE, rx=1, line=None) +
    rect(7, 17.5, 18, 3.5, BLUE, rx=1, line=None),
    # tools
    "shortcut": rect(3, 7, 26, 19, PALE_GREY, rx=3) +
    path("M18 9 L11 18 H16 L14 24 L21 15 H16 Z", fill=YELLOW, width=1.2),
    "hot-backup": rect(3, 4, 17, 9, PALE_GREY) + rect(3, 19, 17, 9, PALE_GREY) +
    circle(7, 8.5, 1.3, GREEN, None) + circle(7, 23.5, 1.3, GREEN, None) +
    path("M11 8.5 H16 M11 23.5 H16") + arrow(25, 6, 25, 26, GREEN, 2.4),
    "user": person(16, 14),
    "export": path("M4 18 V27 H28 V18", width=2) + arrow(16, 22, 16, 3, BLUE, 2.8),
    "import": path("M4 18 V27 H28 V18", width=2) + arrow(16, 3, 16, 22, GREEN, 2.8),
    "schedule": circle(16, 16, 12, WHITE, width=1.8) + path("M16 8.5 V16 L21.5 19.5", line=BLUE,
                                                            width=2.4) +
    circle(16, 16, 1.3, INK, None),
    "bright": circle(16, 16, 6, YELLOW) +
    "".join(path("M16 2.5 V6.5", line=ORANGE, width=2).replace(
        "/>", f' transform="rotate({i * 45} 16 16)"/>') for i in range(8)),
    "black": monitor(screen=DARK),
    "auto": path("M5 27 L20 12", line=DARK, width=3.5) + path("M18 14 L20 12", line=WHITE,
                                                               width=2.2) +
    path("M23 3 V9 M20 6 H26", line=YELLOW, width=2) +
    path("M27 12 V16 M25 14 H29", line=ORANGE, width=1.6) +
    path("M13 4 V7 M11.5 5.5 H14.5", line=BLUE, width=1.4),
    "delay": path("M8 3 H24 M8 29 H24", width=2) +
    path("M10 3 C10 12, 22 12, 22 16 C22 20, 10 20, 10 29 M22 3 C22 12, 10 12, 10 16 "
         "C10 20, 22 20, 22 29", fill=PALE_BLUE) +
    path("M12.5 26.5 H19.5 L16 21 Z", fill=YELLOW, line=None),
    "expert": path("M6 26 L18 14", line=GREY, width=4) +
    path("M17 8 A6 6 0 0 0 24 15 L27 12 A6 6 0 0 0 20 5 L22.5 8.5 L20.5 10.5 Z", fill=GREY,
         width=1.3) + circle(6.5, 25.5, 1, WHITE, None),
    "edid": monitor() + rect(10, 8, 12, 10, DARK, rx=1) +
    path("M12 6 V8 M16 6 V8 M20 6 V8 M12 18 V20 M16 18 V20 M20 18 V20", line=ORANGE,
         width=1.2),
    "com-config": connector(3, 10, 26, 12, GREY, 5, 2),
    "net-config": circle(16, 7, 3.5, BLUE) + circle(6, 24, 3.5, GREEN) + circle(26, 24, 3.5,
                                                                                 GREEN) +
    path("M14 10 L8 21 M18 10 L24 21 M9.5 24 H22.5", width=1.6),
    "calculator": rect(6, 3, 20, 26, PALE_GREY, rx=2) + rect(9, 6, 14, 6, PALE_GREEN, rx=0.5) +
    "".join(rect(9 + c * 5, 15 + r * 4.5, 4, 3, BLUE if c < 2 else ORANGE, rx=0.5, line=None)
            for r in range(3) for c in range(3)),
    "demo": rect(3, 4, 26, 18, WHITE, rx=1) + path("M16 22 V27 M10 28 L16 22 L22 28") +
    path("M13 8.5 L21 13 L13 17.5 Z", fill=BLUE, line=None),
    "version": circle(16, 16, 12, BLUE, WHITE, 1.2) + circle(16, 10, 1.8, WHITE, None) +
    path("M16 15 V23", line=WHITE, width=3),
    "temperature": path("M13 20 V7 A3 3 0 0 1 19 7 V20 A5.5 5.5 0 1 1 13 20 Z", fill=WHITE) +
    circle(16, 24.5, 3.3, RED, None) + path("M16 22 V11", line=RED, width=2.4) +
    path("M21.5 9 H24 M21.5 13 H24 M21.5 17 H24", width=1.2),
    # screen modes
    "monitor-comb-dual": monitor() + path("M9.5 4 V22 M16 4 V22 M22.5 4 V22"),
    "monitoring-mode": monitor() + path("M11.7 4 V22 M20.3 4 V22 M3 10 H29 M3 16 H29"),
    "copy-mode": rect(2, 4, 15, 11, PALE_BLUE) + rect(15, 17, 15, 11, PALE_BLUE) +
    rect(4.5, 6.5, 6, 4, BLUE, rx=0.5, line=None) + rect(17.5, 19.5, 6, 4, BLUE, rx=0.5,
                                                        line=None) +
    arrow(8, 17, 12.5, 23, GREEN, 2.2),
    "mode-effect": rect(3, 4, 20, 16, WHITE) + rect(5.5, 6.5, 7, 11, PALE_BLUE, rx=0.5) +
    rect(14, 6.5, 6.5, 5, PALE_BLUE, rx=0.5) + star(24, 23, 7),
    "multi-splice": wall_grid(2, 7, 12, 12, 2, 2) + wall_grid(18, 7, 12, 12, 2, 2) +
    path("M14 13 H18", line=ORANGE, width=2.2) + path("M4 23 V26 H28 V23", line=BLUE, width=2),
    # the echo of the wall and live mode
    "echo-on": monitor() + eye() + badge(GREEN, "check"),
    "echo-off": monitor() + eye() + badge(RED, "cross"),
    "open-live": monitor() + circle(9, 9, 2.2, RED, None) +
    path("M14 8 L21.5 13 L14 18 Z", fill=GREEN, line=None),
    "monitoring": monitor() + path("M5 13 H10 L12 8 L15 18 L18 9.5 L20 13 H27", line=RED,
                                   width=1.8),
    "preset-open": folder(True) + star(21, 19, 5.5),
    "preset-save": floppy() + star(16.5, 22.5, 4.5),
    # OSD
    "text": rect(4, 4, 24, 24, WHITE) + path("M9.5 9.5 H22.5 M16 9.5 V23.5", line=BLUE, width=3.2),
    "insert-background": rect(2, 4, 23, 19, "#cfe8d5") +
    path("M3 21 L10 13 L14 17 L19 11 L24 21 Z", fill=GREEN, line=None) +
    rect(6, 6.5, 8, 5.5, WHITE, rx=0.5, width=1.1) + badge(BLUE, "plus"),
    # picture adjustment
    "color-space": overlay_circle(12, 12, 7, RED) + overlay_circle(20, 12, 7, GREEN) +
    overlay_circle(16, 19.5, 7, BLUE),
    "color-temperature": '<defs><linearGradient id="t" x1="0" x2="0" y1="0" y2="1"><stop '
    'offset="0" stop-color="' + BLUE + '"/><stop offset="1" stop-color="' + ORANGE +
    '"/></linearGradient></defs>' + rect(4, 4, 8, 24, "url(#t)", rx=2) +
    path("M18 20 V7 A3 3 0 0 1 24 7 V20 A5.5 5.5 0 1 1 18 20 Z", fill=WHITE) +
    circle(21, 24.5, 3.3, ORANGE, None) + path("M21 22 V11", line=ORANGE, width=2.4),
    "correction": circle(16, 16, 10, WHITE) + path("M16 3 V29 M3 16 H29", line=BLUE, width=1.8) +
    circle(16, 16, 2.6, RED, None),
    # tools
    "registers": chip(DARK) + text(12, 20.2, "R", 9) + arrow(25, 7, 25, 17, GREEN, 2) +
    arrow(29, 27, 29, 17, BLUE, 2),
    "navigation": circle(16, 16, 12, WHITE, width=1.6) +
    path("M16 5.5 L20 16 H12 Z", fill=RED, line=None) +
    path("M16 26.5 L20 16 H12 Z", fill=GREY, line=None) + circle(16, 16, 1.6, INK, None),
    "shape-splice": rect(2, 6, 9, 20, PALE_BLUE, rx=1) + rect(13, 6, 17, 9, PALE_BLUE, rx=1) +
    rect(13, 17, 11, 9, PALE_BLUE, rx=1) + text(27, 26, "3", 8, INK),
    "net-control": circle(16, 7, 3.5, BLUE) + path("M8 7 H12.5 M19.5 7 H24 M16 10.5 V17",
                                                   width=1.6) +
    rect(4, 17, 24, 10, PALE_GREY, rx=5) + circle(22.5, 22, 3.5, GREEN),
    "firmware-upgrade": chip(DARK, "S") + arrow(27, 27, 27, 5, GREEN, 2.6),
    "arm-upgrade": chip(BLUE, "A") + arrow(27, 27, 27, 5, GREEN, 2.6),
    "fpga-upgrade": chip(PALE_GREEN, grid=True) + arrow(27, 27, 27, 5, ORANGE, 2.6),
    "allotype": path("M4 9 L14 4 L28 9 L25 27 L7 28 Z", fill=PALE_BLUE) +
    path("M9 12 L15 9.5 L22 12 L20 22 L11 23 Z", fill=WHITE, width=1.1),
    "framerate": rect(3, 6, 26, 20, DARK, rx=2) +
    "".join(rect(5 + i * 5, 7.5, 2.5, 2, WHITE, rx=0.3, line=None) for i in range(5)) +
    "".join(rect(5 + i * 5, 22.5, 2.5, 2, WHITE, rx=0.3, line=None) for i in range(5)) +
    text(16, 19.5, "60", 8.5, YELLOW),
    "play-type": circle(11, 16, 8.5, GREEN, None) + path("M8.5 11.5 L15 16 L8.5 20.5 Z",
                                                        fill=WHITE, line=None) +
    path("M22 10 H29 M22 16 H29 M22 22 H29", width=2),
    "play-memory": circle(11, 11, 8.5, GREEN, None) + path("M8.5 6.5 L15 11 L8.5 15.5 Z",
                                                          fill=WHITE, line=None) +
    path("M17 16 H27 L30 19 V29 H17 Z", fill=BLUE, width=1.2) + rect(20, 16, 6, 4, WHITE,
                                                                     rx=0.3, width=1),
    "audio": path("M4 12 H9 L16 6 V26 L9 20 H4 Z", fill=PALE_GREY) +
    path("M20 11.5 A6 6 0 0 1 20 20.5", line=BLUE, width=2) +
    path("M23.5 7.5 A11 11 0 0 1 23.5 24.5", line=BLUE, width=2),
    "reminder": path("M16 5 C10.5 5, 9 9.5, 9 14.5 V20 L6 23.5 H26 L23 20 V14.5 C23 9.5, 21.5 5, "
                     "16 5 Z", fill=YELLOW) + path("M13 26.5 A3 3 0 0 0 19 26.5", width=1.8) +
    circle(16, 3.8, 1.3, INK, None),
    "ui-style": path("M16 3 C7 3, 3 10, 3 16 C3 23, 9 29, 15 29 C18 29, 18 26, 16.5 24.5 "
                     "C15 23, 16 20.5, 19 20.5 H23 C27 20.5, 29 18, 29 14.5 C29 8, 23 3, 16 3 Z",
                     fill=PALE_GREY) + circle(9.5, 14, 2.3, RED, None) +
    circle(13, 8.5, 2.3, YELLOW, None) + circle(20, 8.5, 2.3, GREEN, None) +
    circle(24.5, 13.5, 2.3, BLUE, None),
    "import-config": document() + arrow(26, 4, 26, 24, GREEN, 2.6),
    "export-config": document() + arrow(26, 24, 26, 4, BLUE, 2.6),
    # separation outputs
    "qfs": monitor() + path("M18 6 L12 14 H16 L14 20 L21 11 H17 Z", fill=YELLOW, width=1.1),
    "multi-sync": rect(2, 5, 12, 8, PALE_GREY) + rect(18, 19, 12, 8, PALE_GREY) +
    circle(5.5, 9, 1.2, GREEN, None) + circle(21.5, 23, 1.2, GREEN, None) +
    arrow(16, 8, 25, 16, BLUE, 2.2) + arrow(16, 24, 7, 16, GREEN, 2.2),
    "output-on": arrow(3, 16, 20, 16, GREEN, 2.8) + rect(20, 6, 9, 15, PALE_GREY, rx=1) +
    badge(GREEN, "check"),
    "output-off": path("M3 16 H19", line=GREY, width=2.8) + rect(20, 6, 9, 15, PALE_GREY, rx=1) +
    badge(RED, "cross"),
    "output-50hz": monitor() + text(16, 16.5, "50", 9, BLUE),
    "output-timing": rect(3, 6, 26, 20, WHITE) + path("M5 21 H9 V11 H15 V21 H21 V11 H27",
                                                     line=BLUE, width=2),
    # edge blending
    "load-device": rect(3, 4, 19, 10, PALE_GREY) + circle(7, 9, 1.4, GREEN, None) +
    path("M11 7.5 H18 M11 10.5 H18") + rect(17, 18, 12, 10, WHITE, rx=1) +
    arrow(10, 16, 15, 23, BLUE, 2.2),
    "save-config": floppy() + gear(23.5, 23.5, 4.2),
    "output-config": monitor() + arrow(7, 13, 19, 13, GREEN, 2.4) + gear(24, 22, 4),
    "grid-parameters": wall_grid(3, 3, 26, 26, 4, 4, WHITE) +
    "".join(circle(3 + 6.5 * c, 3 + 6.5 * r, 1.3, ORANGE, None) for r in range(1, 4)
            for c in range(1, 4)),
    "rotation": '<g transform="rotate(-18 16 17)">' + rect(8, 11, 16, 11, PALE_BLUE) + '</g>' +
    path("M6 9 A12 12 0 0 1 26 7", line=BLUE, width=2.2) +
    path("M27.5 2.5 L26.5 7.5 L21.5 7", line=BLUE, width=2.2),
    "color-control": "".join(
        path("M16 16 L16 4 A12 12 0 0 1 26.4 10 Z", fill=c, width=1).replace(
            "/>", f' transform="rotate({i * 60} 16 16)"/>')
        for i, c in enumerate([RED, ORANGE, YELLOW, GREEN, BLUE, "#c15fc7"])) +
    circle(16, 16, 4, WHITE, width=1.1),
    "blending-setting": path("M3 7 H18 V25 H3 Z", fill=PALE_BLUE) +
    path("M14 7 H29 V25 H14 Z", fill="#fde7c0") + rect(14, 7, 4, 18, "#b9c9a5", rx=0, line=None) +
    path("M3 7 H29 V25 H3 Z M14 7 V25 M18 7 V25") + gear(25, 24, 4),
    "blending-curve": path("M5 4 V27 H28", width=1.6) +
    path("M6 26 C14 26, 16 6, 27 6", line=BLUE, width=2.4),
    "compensate": rect(3, 6, 26, 20, DARK, rx=1) + rect(16, 6, 13, 20, GREY, rx=0, line=None) +
    rect(3, 6, 26, 20, "none", rx=1) + path("M9.5 12 V20 M5.5 16 H13.5", line=WHITE, width=2.2),
    "gamut": path("M5 27 C4 15, 9 5, 14 3 C20 6, 28 14, 28 24 Z", fill=PALE_GREY) +
    path("M9 23 L14 7 L24 21 Z", fill=WHITE, width=1.2) + circle(14, 7, 2, GREEN, None) +
    circle(24, 21, 2, RED, None) + circle(9, 23, 2, BLUE, None),
    # live mode
    "close-live": monitor() + rect(12, 9, 8, 8, RED, rx=1, line=None),
    "apply-preedit": rect(3, 4, 20, 16, WHITE) + rect(5.5, 6.5, 7, 11, PALE_BLUE, rx=0.5) +
    rect(14, 6.5, 6.5, 5, PALE_BLUE, rx=0.5) + badge(GREEN, "check"),
    # panel pictures
    "language": circle(16, 16, 12, PALE_BLUE, width=1.6) +
    path("M16 4 C10 9, 10 23, 16 28 C22 23, 22 9, 16 4 M4.5 12 H27.5 M4.5 20 H27.5 M16 4 V28",
         width=1.3),
    "preset": path("M8 3 H24 V29 L16 23 L8 29 Z", fill=BLUE) +
    path("M16 8 L17.6 12 L21.8 12.2 L18.6 14.8 L19.7 19 L16 16.6 L12.3 19 L13.4 14.8 "
         "L10.2 12.2 L14.4 12 Z", fill=YELLOW, line=None),
    "output": monitor() + arrow(9, 13, 23, 13, GREEN, 2.6),
    "config-file": path("M6 3 H20 L26 9 V29 H6 Z", fill=WHITE) + path("M20 3 V9 H26") +
    gear(16, 19, 4.5),
    "about": circle(16, 16, 12, BLUE, WHITE, 1.2) +
    path("M12 12.5 A4 4 0 1 1 17.5 16.2 C16.3 16.8, 16 17.5, 16 19", line=WHITE, width=2.6) +
    circle(16, 23.5, 1.7, WHITE, None),
}


def main():
    folder_path = os.path.dirname(os.path.abspath(__file__))
    for name, body in ICONS.items():
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
               f'viewBox="0 0 32 32">{body}</svg>\n')
        with open(os.path.join(folder_path, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(svg)


if __name__ == "__main__":
    main()
