"""The order truck and the train."""

from art import Iso, Skeleton, lit, motion, palette as p, project
from builder.catalogue import placement, things
from things import _map
from things._houses import balloons, barrier, present, scaffold

_TRAIN_SCALE = 1.2  # at which the game shows its skeleton
_GOODS = "goods"  # the truck's load of crate, sack and bale


def build():
    for truck in things("Building", "government"):
        if truck.name == "Truck":
            yield from _truck_files(truck)
    for train in things("Building", "workshop"):
        if train.name == "Train":
            yield from _train_files(train)


def _wheels(scene, y, places, radius=15, hub=p.CREAM):
    with scene.left_wall(0, y):
        for x in places:
            scene.circle(x, -radius, radius, p.COAL).circle(x, -radius, radius * 0.5, hub)


def _cab(scene, side):
    """`side` is 1 when the truck heads along x, towards the viewer, and -1 when it heads away."""
    def bonnet():
        scene.box(66 * side, 0, 36, 58, 30, p.RED, 16)

    if side < 0:
        bonnet()
    scene.box(26 * side, 0, 46, 64, 68, p.RED, 16, top=p.CREAM)
    with scene.left_wall(26 * side, 32):
        scene.rect(-16, -77, 32, 24, lit(p.SKY), 4)
    with scene.right_wall(26 * side + 23, 0):
        scene.rect(-26, -78, 52, 24, lit(p.SKY), 4)
    if side > 0:
        bonnet()
        with scene.right_wall(84, 0):
            scene.rect(-12, -40, 24, 17, p.STEEL, 3).circle(-21, -33, 6, p.GOLD).circle(21, -33, 6, p.GOLD).rect(-32, -21, 64, 7, p.WHITE, 3)


def _truck(side, load):
    """`load` is an emoji heaped in the crates, or `_GOODS`: the board's orders vary, so the way out shows none of them."""
    scene = Iso().box_shadow(0, 0, 156, 58).box(0, 0, 164, 50, 10, p.COAL, 8)  # the chassis joins cab, bed and axles
    if side < 0:
        _cab(scene, side)
    x = -42 * side
    scene.box(x, 0, 88, 64, 32, p.TIMBER, 16, "boards").ground(x, 0, 78, 54, p.BARK, 0, 48)
    if load == _GOODS:
        scene.crate(x - 20, -10, 30, z=46).sack(x + 22, -8, p.SAND, 1.1, 46).bale(x, 16, 46, 40, 22)
    elif load:
        scene.crate(x - 20, 0, 36, load, 46).crate(x + 20, 0, 36, load, 46)
    if side > 0:
        _cab(scene, side)
    _wheels(scene, 32, (-50 * side, 44 * side))
    return scene.picture()


def _truck_files(truck):
    rig = _map.rig_at_bottom(truck.grid, right=-30, up=40).part("body", _truck(1, None))
    # name: (heading, load, mirrored onto the y axis, driving)
    for name, (side, load, mirrored, driving) in {
        "Empty": (1, None, False, False), "FullLoad": (1, "🪙", False, False), "FullLoad_getCoin": (1, "🪙", False, False),
        "Go_1": (1, _GOODS, False, True), "Go_2": (1, _GOODS, True, True),
        "Empty_Back_1": (-1, None, False, True), "Empty_Back_2": (-1, None, True, True),
        "Full_Back_1": (-1, "🪙", True, True), "Full_Back_2": (-1, "🪙", False, True),
    }.items():
        look = motion.hold("body", picture=rig.picture(f"{side}{load}", _truck(side, load)), scaleX=-1 if mirrored else 1)
        rig.animate(name, 0.8, look, motion.bob("body", 3, 3 if driving else 1) if load or driving else [])
    yield from rig.files(truck.name)
    yield _map.icon(truck, _truck(1, _GOODS))


def _engine(scene, x, colour):
    scene.box_shadow(x, 0, 140, 54).box(x, 0, 150, 56, 12, p.COAL, 16).box(x - 46, 0, 54, 60, 72, colour, 28).box(x - 46, 0, 68, 72, 8, p.RED, 100)
    with scene.left_wall(x - 46, 30):
        scene.rect(-16, -90, 32, 26, lit(p.SKY), 4)
    for along in range(-18, 68, 3):  # the boiler is a row of discs
        with scene.right_wall(x + along, 0):
            scene.circle(0, -54, 27, lit(p.GOLD if along in (6, 42) else colour), stroke=None)
    with scene.right_wall(x + 68, 0):
        scene.circle(0, -54, 27, lit(p.COAL)).circle(0, -54, 9, p.GOLD).polygon([(-28, -26), (28, -26), (34, -6), (-34, -6)], p.RED)
    scene.cylinder(x + 46, 0, 7, 34, p.COAL, 80, top_radius=13).dome(x + 10, 0, 10, 14, p.GOLD, 82)
    _wheels(scene, 30, (x - 46,), 24, p.RED)
    _wheels(scene, 30, (x + 6, x + 46), 16, p.RED)
    return scene


def _whole_train(loaded):
    scene = Iso()
    for x, colour, goods in ((-150, p.BLUE, "🌽"), (-40, p.GOLD, "🍎")):
        scene.box_shadow(x, 0, 92, 54).box(x + 54, 0, 20, 8, 6, p.COAL, 20).box(x, 0, 98, 58, 36, colour, 18, "planks")
        scene.ground(x, 0, 88, 48, p.BARK, 0, 54)
        if loaded:
            scene.crate(x - 22, 0, 38, goods, 52).crate(x + 22, 0, 38, goods, 52)
        _wheels(scene, 31, (x - 28, x + 28), 14, p.RED)
    return _engine(scene, 96, p.PINE).picture()


def _on_rails(picture, width, height, at, scale=1):
    """Framed for the view, which anchors it at (-0.5, 1.3) of its size, `at` (y up) from the cell before the track."""
    left, top = at[0] + 0.5 * width * scale, at[1] - 0.3 * height * scale
    rails = (left + width * scale / 2) / 2 - 48  # how far below that cell the track runs at the picture's middle
    return picture.framed(width, height, (width / 2, (top + rails) / scale))


def _train_files(train):
    rig = Skeleton(offset=(76 / _TRAIN_SCALE, -110 / _TRAIN_SCALE)).part("body", _whole_train(False))
    empty, full = (motion.hold("body", picture=name) for name in ("body", rig.picture("loaded", _whole_train(True))))
    steam = _map.stream(rig, "steam", _map.puff(16), project(142, 0, 122), -30, -70)
    rolling = motion.bob("body", 2, 4) + steam
    rig.animate("Empty", 5, empty, steam).animate("Full", 5, full, steam)
    rig.animate(["Back", "Leave_Empty"], 1, empty, rolling).animate("Leave", 1, full, rolling)
    yield from rig.files(train.name)
    yield _map.icon(train, _engine(Iso(), 0, p.PINE).picture())
    yield placement(train, assetposinfo=[0, 0, 0, 0])

    def wreck():
        return _engine(Iso(), 0, "#a5795a")

    yield "Train_Idle_1_SW.png", _on_rails(wreck().tuft(-20, 44, scale=1.8).bush(70, 40, 20).picture(), 520, 260, (-219, 153))
    yield "Train_construction_1_SW.png", _on_rails(barrier(scaffold(wreck(), 0, 0, 150, 84, 100), 0, 62).picture(), 600, 280, (-370, 193))
    wrapped = balloons(present(Iso(), 0, 0, 104, p.PINE), 0, 0, 84, 90).picture()
    yield "Train_ConstructComplete_1_SW.png", _on_rails(wrapped, 400, 450, (-272, 376), 1.2)
