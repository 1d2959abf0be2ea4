"""The farm's fixed buildings, the two storages and the treasure chest."""

from art import Canvas, Iso, Skeleton, emoji, lit, motion, palette as p, project
from builder.catalogue import placement, things
from things import _map
from things._houses import balloons, house, present, spoked_wheel, yard

_LEVELS = (1, 2, 3)
# The largest pictures of the map, of which a farm shows only one level.
LOOSE = {f"{name}_{level}_SW.png" for name in ("HomeHouse", "Barn") for level in _LEVELS}
_LAWN = "#a4dc6c"


def build():
    for building in things("Building", "government"):
        if building.name in _LOOKS:
            yield from _still_files(building, _LOOKS[building.name]())
        elif building.name == "MysteriousBox":
            yield from _mystery_box_files(building)
        elif building.animated:  # an animal, drawn with the zoo
            yield placement(building, height=260)
    for storage in things("Building", "decoration"):
        if storage.name in _STORAGES:
            pictures = [_STORAGES[storage.name](level).picture() for level in _LEVELS]
            yield from ((f"{storage.name}_{level}_SW.png", picture) for level, picture in zip(_LEVELS, pictures))
            yield placement(storage, assetposinfo=[_map.offsets(storage, picture) for picture in pictures])
            yield _map.icon(storage, pictures[0])
    for chest in things("Building", "chest"):
        yield from _chest_files(chest)


def _still_files(building, looks):
    """`looks` is one picture, or the pictures of several states by the endings of their names."""
    looks = dict(zip(looks, _map.aligned(*looks.values()))) if isinstance(looks, dict) else {"1_SW": looks}
    yield from ((f"{building.name}_{ending}.png", picture) for ending, picture in looks.items())
    picture = looks["1_SW"]
    offsets = _map.offsets(building, picture)
    if building.name == "HomeHouse":  # alone among them, it is placed by the middle of its lower edge
        offsets[2:] = picture.width / 2, picture.height
    yield placement(building, assetposinfo=offsets, height=_map.height(building, picture))
    yield _map.icon(building, picture)


def _home(level):
    wall, roof, h = ((p.CREAM, p.RED, 116), ("#ffe9a8", p.BLUE, 172), (p.WHITE, p.TEAL, 184))[level - 1]
    scene = yard(270, _LAWN).ground(-18, 104, 46, 60, p.SAND, 8)
    if level == 3:
        scene.cylinder(-100, -84, 36, 270, wall, bands=(90, 180)).cone(-100, -84, 46, 76, roof, 268)
    house(scene, -6, -24, 210, 170, h, wall, roof, "boards", 84).chimney(50, 0, h + 44, 60, size=22)
    with scene.left_wall(-6, 61, 8):
        scene.door(-12, 36, 62, roof)
        for u, up in [(-70, 46), (58, 46)] + [(u, 120) for u in (-70, -6, 58) if level > 1]:
            scene.window(u, up, 28, 32, roof, p.PINK)
    with scene.right_wall(99, -24, 8):
        for u, up in [(u, up) for u in (-42, 42) for up in (50, 120)[:level]] + [(0, h + 22)]:
            scene.window(u, up, 28, 30, roof)
    scene.box(-18, 74, 56, 22, 7, p.STONE).awning(-18, 61, 60, 90, roof, 24, 10).bush(118, -70, 24, blossom=p.GOLD)
    scene.bush(56, 88, 24, blossom=p.PINK).bush(-96, 88, 22, blossom=p.WHITE)
    scene.fence((-128, 128), (-48, 128), p.WHITE, 28, True).fence((128, -20), (128, 128), p.WHITE, 28, True)
    return scene.fence((14, 128), (128, 128), p.WHITE, 28, True).picture()


def _market():
    scene = yard(250).box_shadow(0, -20, 200, 110).box(0, -70, 200, 12, 130, p.TIMBER, texture="planks")
    scene.box(0, 14, 200, 56, 44, p.WOOD, texture="boards")
    for x, goods in zip(range(-75, 76, 50), "🍎🥕🌽🥬"):
        scene.crate(x, 18, 38, goods, 44)
    scene.post(-98, 40, 136).post(98, 40, 136).awning(0, -80, 220, 186, p.RED, 126, 44)
    with scene.left_wall(0, -78, 186):
        scene.plaque(0, 20, "🪙", 30)
    return scene.barrel(108, -30).sack(-84, 84).crate(-34, 92, 30, "🍉").crate(84, 86, 30, "🎃").picture()


def _notice_board(width, height, roof, face=p.TIMBER):
    """A roofed board on two legs; its middle is 40 + height / 2 above the ground."""
    scene = Iso().shadow(0, 0, width * 0.65).post(-width / 2 + 6, -4, height + 44, p.BARK, 9).post(width / 2 - 6, -4, height + 44, p.BARK, 9)
    with scene.left_wall(0, 0, 40):
        scene.rect(-width / 2, -height, width, height, p.WOOD, 4).rect(5 - width / 2, 5 - height, width - 10, height - 10, face, 2)
    return scene.box(0, -2, width + 14, 20, 8, roof, height + 42)


def _poster_board(width, height, roof, emblem):
    scene = _notice_board(width, height, roof, p.CREAM)
    with scene.left_wall(0, 0, 40 + height / 2):
        return scene.emoji(emblem, 0, 0, min(width, height) * 0.72)


def _order_board():
    """The view pins nine notes on it, round the pixel (101, 121)."""
    return _notice_board(116, 116, p.RED).picture().framed(202, 266, (101, 219))


def _news_stand():
    scene = Iso().box_shadow(0, 0, 64, 56).box(0, 0, 64, 56, 92, p.BLUE, texture="planks").hip_roof(0, 0, 64, 56, 92, 30, p.GOLD)
    for wall in (scene.left_wall(0, 28), scene.right_wall(32, 0)):
        with wall:
            scene.rect(-24, -74, 48, 50, p.CREAM, 3).emoji("📰", 0, -49, 42)
    return scene.box(4, 42, 28, 18, 12, p.WHITE, texture="boards").picture()


def _peddlers_box():
    scene = Iso().shadow(0, 0, 120).ground(0, 0, 150, 150, p.PURPLE, 4).ground(0, 0, 128, 128, None, 2, stroke=p.GOLD, width=4)
    scene.box(0, -52, 84, 12, 66, p.WOOD, 34, "planks").box(0, -18, 84, 58, 38, p.WOOD, texture="boards", top=p.BARK)
    with scene.left_wall(0, 11):
        scene.rect(-32, -38, 7, 38, p.GOLD).rect(25, -38, 7, 38, p.GOLD).circle(0, -26, 6, p.GOLD)
    return scene.sack(-44, 44, p.TEAL).emoji("🏺", *project(58, 16), 48, True).picture()


def _lottery_machine():
    scene = yard(150, p.CREAM).box(0, 0, 84, 84, 44, p.RED).box(0, 0, 94, 94, 8, p.GOLD, 44).post(0, 0, 70, p.BARK, 14, 52)
    with scene.spot(8, 8, 144):
        scene.circle(0, 0, 74, lit(p.GOLD))
        for index, colour in enumerate((p.RED, p.CREAM, p.BLUE, p.CREAM, p.LEAF, p.CREAM, p.PURPLE, p.CREAM)):
            with scene.at(0, 0, rotation=45 * index):
                scene.path("M0,0 L-24.5,-59 Q0,-69 24.5,-59 Z", colour, width=1).circle(0, -69, 3, p.WHITE, stroke=None)
        scene.star(0, 0, 18, lit(p.GOLD)).polygon([(-11, -86), (11, -86), (0, -58)], lit(p.RED))
    with scene.left_wall(0, 42):
        scene.emoji("🎟️", 0, -22, 44)
    return scene.picture()


def _station():
    scene = Iso().box(0, 0, 276, 180, 12, p.STONE, texture="stones").ground(0, 80, 272, 8, p.GOLD, 0, 12, stroke=None)
    with scene.spot(0, 0, 12):
        house(scene, -20, -24, 190, 104, 100, p.BRICK, p.PINE, "bricks")
        with scene.left_wall(-20, 28, 8):
            scene.door(0, 36, 56, p.PINE).window(-58, 42, 34, 34).window(58, 42, 34, 34)
        with scene.right_wall(75, -24, 8):
            scene.window(0, 40, shutters=p.PINE).plaque(0, 100, "🕙", 19)
        with scene.left_wall(-20, 6, 122):
            scene.plaque(0, 18, "🚂", 26)
        scene.crate(110, -30).crate(112, 4).barrel(108, 42)
    return scene.picture()


def _gifts(many):
    scene = Iso().shadow(0, 0, 62)
    if many:
        present(present(scene, -20, -20, 44, p.BLUE, p.WHITE, h=62), 26, -14, 32, p.LEAF, p.RED)
    return present(scene, 4 * many, 18 * many, 44 if many else 54, p.RED).picture()


def _sign_in_box(emblem):
    scene = present(Iso().shadow(0, 0, 60).cylinder(0, 0, 34, 12, p.STONE), 0, 0, 46, p.TEAL, z=12)
    return (scene.emoji(emblem, 0, -104, 50) if emblem else scene).picture()


def _letter_box():
    scene = Iso().shadow(0, 0, 44).post(0, 0, 56, p.WOOD, 10).box(0, 0, 34, 50, 30, p.RED, 56)
    scene.gable_roof(0, 0, 34, 50, 86, 14, p.BLUE, p.RED, "y", eave=4)
    with scene.right_wall(17, 0, 56):
        scene.emoji("💌", 0, -13, 28)
    with scene.left_wall(0, 25, 56):
        scene.rect(-11, -22, 22, 5, p.INK, 2)
    return scene.flower(-4, 20).flower(20, 2, p.GOLD).tuft(12, 14).picture()


def _activity_board():
    scene = Iso().place(yard(160, _LAWN).picture()).place(_poster_board(140, 96, p.ORANGE, "🎉").picture())
    return balloons(scene, 70, 0, 100, 80).bush(-56, 44, 20, blossom=p.PINK).bush(50, 50, 20, blossom=p.GOLD).picture()


def _shrine():
    scene = Iso().box(0, 0, 160, 160, 10, p.STONE).box(0, 0, 126, 126, 10, p.STONE, 10)
    for x, y in ((-48, -48), (48, -48), (-48, 48)):
        scene.cylinder(x, y, 6, 128, p.RED, 20)
    scene.box(0, 0, 44, 44, 22, p.CREAM, 20).emoji("🌞", 0, -66, 58).cylinder(48, 48, 6, 6, p.GOLD, 20)
    return scene.hip_roof(0, 0, 104, 104, 166, 56, p.GOLD, 14).circle(0, -226, 9, lit(p.RED)).picture()


def shrine_picture():
    """The shrine as the map shows it, for the dialog that it opens."""
    return _shrine()


def _silo(level):
    h = 120 + 40 * level
    scene = yard(168).shadow(6, 0, 100)
    if level == 3:
        scene.cylinder(-52, 40, 24, 130, p.STEEL, bands=(40, 90)).cone(-52, 40, 28, 30, p.RED, 130)
    scene.cylinder(0, 0, 54, 12, p.STONE).cylinder(0, 0, 50, h, p.CREAM, 12, bands=range(24, h, 44), band_colour=p.RED)
    scene.dome(0, 0, 53, 54, (p.RED, p.BLUE, p.GOLD)[level - 1], h + 12)
    with scene.spot(36, 36, 6):
        scene.door(-8, 30, 46).plaque(-8, h - 40, "🌾", 24)
        scene.line(f"M38,-6 L38,{-h} M54,-14 L54,{-h - 8} " + " ".join(f"M38,{-y} L54,{-y - 8}" for y in range(14, h, 14)), p.BARK, 2.5)
    return scene.sack(-14, 72).sack(72, -6, p.STRAW)


def _barn(level):
    h, roof = 88 + 18 * level, (p.SLATE, p.BLUE, p.GOLD)[level - 1]
    scene = house(yard(264), -4, -10, 180, 200, h, p.RED, roof, "planks", 88, "barn")
    with scene.left_wall(-4, 90, 8):
        scene.barn_door(0, 92, 78).window(0, h + 24, 36, 36, p.CREAM)
    with scene.right_wall(86, -10, 8):
        for u in (-60, 0, 60):
            scene.window(u, 48)
    if level > 1:
        scene.box(-4, -10, 34, 34, 34, p.CREAM, h + 80, "boards").hip_roof(-4, -10, 34, 34, h + 116, 24, roof, 6)
        scene.emoji("🐓", *project(-4, -10, h + 138), 34, True)
    return scene.bale(-84, 112).barrel(110, -60).crate(110, 40).place(spoked_wheel(16), *project(68, 100, 18))


def _mystery_box_files(box):
    wrapped = present(Iso().shadow(0, 0, 66), 0, 0, 60, p.PURPLE).picture()
    rig = _map.rig_at_bottom(box.grid).part("box", wrapped).part("lock", emoji("🔒", 36), (0, 6), parent="box")
    glitter = _map.stream(rig, "glitter", _map.sparkle(16), (0, -60), 10, -60)
    rig.animate([box.name, f"{box.name}_Locked"], 2, motion.breathe("box"))
    rig.animate(f"{box.name}_Ready", 1, motion.hop("box", 14), motion.hide("lock"), glitter)
    rig.animate(f"{box.name}_Open", 1, motion.vanish("box"), motion.hide("lock"), _map.burst(rig, "star", emoji("⭐", 30), (0, -40)))
    yield from rig.files(box.name)
    yield placement(box, height=_map.height(box, wrapped))
    yield _map.icon(box, wrapped)


def _chest_files(chest):
    base = Canvas().rect(-42, -40, 84, 46, lit(p.WOOD), 5).rect(-32, -40, 9, 46, p.GOLD).rect(23, -40, 9, 46, p.GOLD).picture()
    lid = Canvas().path("M-44,0 C-44,-44 44,-44 44,0 Z", lit(p.BRICK)).rod([(-43, -1), (43, -1)], p.GOLD, 5)
    lid = lid.rect(-8, -8, 16, 20, lit(p.GOLD), 4).circle(0, 2, 2.5, p.INK).picture()
    gold = Canvas().emoji("🪙", -18, -4, 30).emoji("🪙", 18, -4, 30).emoji("💎", 0, -10, 30).picture()
    rig = Skeleton().part("all").part("gold", gold, (0, -38), parent="all", hidden=True).part("base", base, parent="all")
    rig.part("lid", lid, (0, -38), (-42, -38), "all")
    shrink = motion.keys("all", "scale", (0, 1), (0.3, 1.15), (1, 0))
    rig.animate("chest_appear", 1.6, motion.during(0, 0.4, motion.hop("all", 14) + motion.shake("lid", 5, 2)))
    rig.animate("chest_open", 0.6, motion.keys("lid", "rotation", (0, 0), (0.6, -85), (1, -70)), motion.show("gold"))
    rig.animate("chest_disappear_C", 0.6, shrink).animate("chest_disappear_O", 0.6, shrink, motion.hold("lid", rotation=-70))
    yield from rig.files(chest.key)
    offsets = [50, 50 - _map.middle(chest.grid)[1], 0, 0]  # the view takes the chest to be 100 square
    yield placement(chest, assetposinfo=offsets, destoryassetposinfo=offsets)
    yield _map.icon(chest, Canvas().place(base).place(lid, 0, -38).picture())


_STORAGES = {"Silo": _silo, "Barn": _barn}
_LOOKS = {
    "HomeHouse": lambda: {f"{level}_SW": _home(level) for level in _LEVELS},
    "TradeShop": _market, "Board": _order_board, "NewsStand": _news_stand, "PeddlersBox": _peddlers_box,
    "LotteryMachine": _lottery_machine, "TrainStation": _station, "ThankLetterBox": _letter_box,
    "ActivityBoard": _activity_board, "Shrine": _shrine,
    "TrainRank": lambda: _poster_board(76, 70, p.PINE, "🏆").picture(),
    "ShareBoard": lambda: _poster_board(76, 70, p.BLUE, "👍").picture(),
    "GiftBuilding": lambda: {"1_SW": _gifts(False), "2_SW": _gifts(True)},
    "SignInBox": lambda: {"1_SW": _sign_in_box(""), "date": _sign_in_box("📅"), "1_SW_1": _sign_in_box("❗")},
}
