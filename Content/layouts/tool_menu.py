"""The tool menu's board. Its object stands at (400, 310); the tools fan out above it and the queue lies below."""

import math

_BUTTON = 108
_HUB = (400, 262)
# By the number of tools: their distance from the hub, and the angle of the fan's middle.
_FANS = {1: (150, 128), 2: (170, 128), 3: (200, 128), 4: (228, 128), 5: (256, 124)}
_PAGE_BUTTON = (72, 184)
_CELL = 92
# Over the queue behind the first cell, and right of the plate that the working product's name and time stand on:
# that plate is centred over the first cell and grows with the name up to the name's 190 points, to x 400.
_WAIT_NOTE = (464, 220)


def build():
    yield "ClickTipBoard.ccbi", f"""
        <node size="800,600">
          {"".join(_fan(count) for count in _FANS)}
          <roundButton name="refreshBtn" look="Right" on="onRefreshBtnClick" at="{_PAGE_BUTTON[0]},{_PAGE_BUTTON[1]}"/>
          {"".join(_cell(index) for index in range(9))}
          <heading name="Wait" key="waiting" at="{_WAIT_NOTE[0]},{_WAIT_NOTE[1]}" size="110,30" fontSize="20"/>
          <node name="buyCellButtonNode" scale="0.8">
            <hotspot name="buyCellButton" on="onbuyCellButtonClick" at="-16,4" size="140,140"/>
            <sprite image="uiPlus.png" at="-16,24" scale="0.85"/>
            <sprite name="buyCellSpr" image="100020.png" at="-38,-22"/>
            <heading name="buyCellTTF" at="6,-22" size="50,34" fontSize="28"/>
          </node>
          <node name="upgradeInfoLayer">
            <button on="onUpgradeInfoClick" image="uiPlate.png" size="152,52" at="76,32"/>
            <repeat count="3"><sprite name="levelstar{{i}}" image="upgradeStar_empty.png" at="{{30 + 46 * n}},32"/></repeat>
          </node>
        </node>"""


def _fan(count):
    """The row's box is what the board keeps inside the window, so it must wrap the buttons."""
    radius, middle = _FANS[count]
    step = (_BUTTON + 12) / radius
    angles = [math.radians(middle) + ((count - 1) / 2 - slot) * step for slot in range(count)]
    places = [(round(_HUB[0] + radius * math.cos(angle)), round(_HUB[1] + radius * math.sin(angle))) for angle in angles]
    xs, ys = zip(*places)
    reach = _BUTTON // 2 + 18  # with the count badge
    left = min(xs) - reach if count < 5 else _PAGE_BUTTON[0] - 36
    bottom = min(ys) - reach
    buttons = "".join(
        f'<hotspot name="tipButton{count}_{slot}" at="{x - left},{y - bottom}" size="{_BUTTON},{_BUTTON}">'
        f'<sprite image="toolDisc.png" at="50%,50%" z="-10"/></hotspot>' for slot, (x, y) in enumerate(places, 1))
    return f'<node name="tipMenu{count}" at="{left},{bottom}" size="{max(xs) + reach - left},{max(ys) + reach - bottom}">{buttons}</node>'


def _cell(index):
    """The first cell, where the work is done, stands a little apart."""
    number = index or ""
    row, column = divmod(index - 1, 4)
    x, y = (352 + 96 * column, 112 - 98 * row) if index else (246, 112)
    return (f'<nineSlice name="cell{number}" image="uiCard{"" if index else "Selected"}.png" at="{x},{y}" anchor="0,0" size="{_CELL},{_CELL}">'
            f'<text name="cellTTF{number}" key="empty" at="50%,50%" size="80,30" fontSize="20"/></nineSlice>')
