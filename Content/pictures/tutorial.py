"""The guides' speech bubbles. Both are stretched, so each keeps its tail in a corner."""

from art import Canvas, palette as p


def build():
    yield "DlgTipHorizontal.png", _bubble(112, 120, 96, (34, 66), 12)
    yield "guideBubble.png", _bubble(210, 210, 176, (146, 176), 186)


def _bubble(width, height, bottom, tail_root, tail_tip):
    right, bend = width - 3, 22
    outline = (f"M{3 + bend},3 L{right - bend},3 Q{right},3 {right},{3 + bend} L{right},{bottom - bend} "
               f"Q{right},{bottom} {right - bend},{bottom} L{tail_root[1]},{bottom} L{tail_tip},{height - 3} L{tail_root[0]},{bottom} "
               f"L{3 + bend},{bottom} Q3,{bottom} 3,{bottom - bend} L3,{3 + bend} Q3,3 {3 + bend},3 Z")
    return Canvas(width, height).path(outline, p.CREAM, stroke=p.WOOD, width=4).picture()
