"""The production buildings, their building site, the mine and the wishing well."""

from typing import NamedTuple

from art import CELL, Iso, Skeleton, darker, emoji, lit, motion, palette as p, project
from builder.catalogue import placement, things
from things import _map
from things._houses import balloons, barrier, house, present, sails, scaffold, spoked_wheel, yard

# Large pictures of the map that a farm shows seldom, or only for a while. On the sheet they would make every dialog
# that shows a workshop's icon decode all of them.
LOOSE = {"Machine_Construct_1_SW.png", "Machine_ConstructComplete_1_SW.png", "Mine_Idle_1_SW.png", "Mining_Repair.png"}
# How far above the bottom corner the view puts the skeleton, where that is not 20.
_LIFTS = {230014: 40, 230036: 10, 240002: 10, 240003: 10, 230040: 5}


class Look(NamedTuple):
    scene: Iso
    sign: str = ""  # the emoji of a roof sign that sways while the building works...
    sign_at: tuple = (0, 0, 0)
    smoke_at: tuple = None
    wheel: object = None  # ...and a picture that turns
    wheel_at: tuple = (0, 0, 0)


def build():
    drawn = {}
    for shop in things("Building", "workshop"):
        if shop.name in _LOOKS:
            look = _LOOKS[shop.name]()
            whole = _whole(look)
            yield _map.icon(shop, whole)
            yield placement(shop, height=_map.height(shop, whole) - 150, ripeX=0, ripeY=2 * _map.middle(shop.grid)[1] - 75)
            drawn.setdefault(shop.name, _rig(look, _map.rig_at_bottom(shop.grid, up=_LIFTS.get(shop.id, 20))))
        elif shop.name == "Ore":
            yield from _mine_files(shop)
    for name, rig in drawn.items():
        yield from rig.files(name)
    for well in things("Building", "wishWell"):
        yield from _well_files(well)
    yield from _site_files()


def _whole(look):
    whole = Iso().place(look.scene.picture())
    if look.wheel:
        whole.place(look.wheel, *project(*look.wheel_at))
    return (whole.place(_sign(look), *project(*look.sign_at)) if look.sign else whole).picture()


def _sign(look):
    """On a board, so that nobody takes it for a product that is ready."""
    return Iso().rod([(0, 0), (0, -20)], p.BARK, 7).plaque(0, 50, look.sign, 36).picture()


def _rig(look, rig):
    rig.part("body", look.scene.picture())
    working = motion.breathe("body", 0.018, 4)
    if look.wheel:
        rig.part("wheel", look.wheel, project(*look.wheel_at), parent="body")
        working += motion.spin("wheel")
    if look.sign:
        rig.part("sign", _sign(look), project(*look.sign_at), parent="body")
        working += motion.sway("sign", 10, 3)
    if look.smoke_at:
        working += _map.stream(rig, "smoke", _map.puff(), project(*look.smoke_at), 22, -80)
    rig.animate(["Close", "Close_Crown"], 1).animate(["Click", "Click_Crown"], 0.25, motion.bounce("body", 0.07))
    return rig.animate(["Working", "Working_Crown"], 2.4, working)


def _shop_front(scene, x, y, w, d, awning, shutters=None):
    """A door and a window under an awning on the left wall, and windows on the right one."""
    with scene.left_wall(x, y + d / 2, 6):
        scene.door(-w * 0.27, 28, 50).window(w * 0.18, 34, w * 0.4, 32)
    scene.awning(x + w * 0.18, y + d / 2, w * 0.54, 70, awning, 20, 10)
    with scene.right_wall(x + w / 2, y, 6):
        for u in (-d * 0.24, d * 0.24) if d > 130 else (0,):
            scene.window(u, 42, shutters=shutters or awning, flowers=p.PINK)
    return scene


def _parasol(scene, x, y, colour):
    scene.shadow(x, y, 40).cylinder(x, y, 3, 24, p.SLATE).cylinder(x, y, 18, 4, p.WHITE, 24).cylinder(x, y, 1.5, 44, p.SLATE, 28)
    return scene.cone(x, y, 32, 26, colour, 70)


def _feed_mill():
    scene = yard(176).cylinder(-48, -48, 27, 130, p.STEEL, bands=(30, 65, 100)).cone(-48, -48, 31, 36, p.RED, 130)
    house(scene, 16, 4, 104, 104, 84, p.TIMBER, p.LEAF, "planks", style="front")
    with scene.left_wall(16, 56, 8):
        scene.barn_door(0, 52, 54, p.WOOD).plaque(0, 88, "🌾")
    scene.sack(-50, 72).sack(-68, 52, p.STRAW).sack(66, 74, p.LIME)
    return Look(scene, smoke_at=(-48, -48, 170), wheel=spoked_wheel(30, p.RED), wheel_at=(72, 0, 46))


def _bakery():
    scene = house(yard(176), -8, -14, 134, 112, 92, p.CREAM, p.BRICK).chimney(-48, -2, 118, 50)
    _shop_front(scene, -8, -14, 134, 112, p.RED).sack(74, 20, p.WHITE).crate(62, 68, 28, "🥖")
    return Look(scene, "🍞", (22, -8, 130), (-48, -2, 178))


def _dairy():
    scene = yard(264).cylinder(-88, -76, 32, 140, p.WHITE, bands=(35, 105), band_colour=p.BLUE).dome(-88, -76, 32, 32, p.BLUE, 140)
    house(scene, 14, -10, 160, 170, 104, p.WHITE, p.BLUE, "planks", 78, "barn")
    with scene.left_wall(14, 75, 8):
        scene.barn_door(0, 70, 70, p.BLUE).plaque(0, 118, "🐄", 24).window(-58, 48).window(58, 48)
    with scene.right_wall(94, -10, 8):
        scene.window(-44, 46, shutters=p.BLUE).window(44, 46, shutters=p.BLUE)
    for x, y in ((-92, 92), (-64, 106), (114, 60)):
        scene.cylinder(x, y, 11, 28, p.STEEL, bands=(8,)).cylinder(x, y, 11, 8, p.STEEL, 28, top_radius=6).cylinder(x, y, 7, 6, p.STEEL, 36)
    return Look(scene, "🧀", (14, -10, 176), (-88, -76, 176))


def _sugar_mill():
    scene = yard(176).shadow(6, 0, 100).cylinder(0, 0, 54, 150, p.CREAM, top_radius=38, bands=(16, 100), band_colour=p.TEAL)
    with scene.spot(38, 38):
        scene.door(0, 30, 50, p.TEAL).window(0, 76, 22, 22)
    scene.cone(0, 0, 48, 62, p.TEAL, 146).sack(-30, 72, p.WHITE).crate(70, -20, 28, "🎋")
    return Look(scene, wheel=sails(96), wheel_at=(20, 20, 172))


def _kitchen():
    scene = house(yard(264), -16, -26, 200, 160, 104, "#ffe08a", p.RED, "boards", style="hip").chimney(-70, -10, 132, 56)
    _shop_front(scene, -16, -26, 200, 160, p.LEAF).crate(108, -40, 30, "🥕").crate(108, 0, 30, "🍅")
    return Look(_parasol(scene, 88, 100, p.RED).bush(-108, 96, 22, blossom=p.RED), "🍳", (4, -22, 156), (-70, -10, 198))


def _cake_shop():
    scene = yard(264, p.CREAM).shadow(8, 0, 160)
    for radius, h, z, colour in ((88, 92, 0, p.PINK), (60, 46, 92, p.CREAM), (34, 30, 138, p.PINK)):
        scene.cylinder(0, 0, radius, h, colour, z, p.WHITE)
        with scene.spot(0, 0, z + h):
            reach = radius * 1.36
            for share in (step / 5 for step in (-5, 5, -4, 4, -3, 3, -2, 2, -1, 1, 0)):
                scene.circle(reach * share, reach / 2 * (1 - share ** 2) ** 0.5 + 2, radius / 9 + 3, lit(p.WHITE), stroke=p.PINK)
    with scene.spot(62, 62):
        scene.door(0, 38, 58, p.BARK).window(-68, 56, 30, 30, flowers=p.RED).window(68, 56, 30, 30, flowers=p.RED)
    return Look(scene.bush(-70, 108, 22, blossom=p.PINK).bush(108, -70, 22, blossom=p.PINK), "🍓", (0, 0, 162), (-20, -20, 190))


def _loom():
    scene = house(yard(176), -6, -14, 116, 120, 88, "#e9dcf7", p.PURPLE, "boards", style="front")
    with scene.left_wall(-6, 46, 8):
        scene.door(-24).window(26, 40, shutters=p.PURPLE).plaque(0, 92, "🧣")
    scene.crate(-60, 70, 28, "🧶")
    return Look(scene, "🧶", (-6, -20, 132), wheel=spoked_wheel(32), wheel_at=(68, 6, 42))


def _juice_press():
    scene = yard(176).shadow(0, -6, 96).post(-62, 50, 132, p.BARK, 12).post(50, -62, 132, p.BARK, 12)
    scene.cylinder(-6, -6, 48, 70, p.WOOD, top=p.TIMBER, bands=(14, 54), band_colour=p.SLATE).cylinder(-6, -6, 41, 1, p.ORANGE, 70)
    scene.cylinder(-6, -6, 5, 62, p.STEEL, 70, bands=range(8, 60, 8)).rod([project(-68, 56, 130), project(56, -68, 130)], p.WOOD, 14)
    scene.rod([project(28, 28, 32), project(44, 44, 42), project(46, 46, 32)], p.GOLD, 6).barrel(58, 58, 13, 20, top=p.ORANGE)
    return Look(scene.crate(-20, 70, 28, "🍇").crate(70, -16, 28, "🍋"), "🍎", (-6, -6, 134), wheel=spoked_wheel(22, p.RED), wheel_at=(54, -58, 84))


def _candy_shop():
    scene = house(yard(176, p.CREAM), -8, -12, 126, 116, 90, "#c9f2e4", p.PINK, style="hip", rise=62)
    _shop_front(scene, -8, -12, 126, 116, p.PURPLE).emoji("🍭", *project(-74, 70), 60, True).crate(68, 66, 26, "🍬")
    return Look(scene, "🍭", (-8, -12, 138), (-40, -30, 140))


def _smelter():
    scene = yard(176, p.STONE).box_shadow(-10, -10, 116, 110).box(-10, -10, 116, 110, 84, p.SLATE, texture="stones")
    scene.box(-10, -10, 126, 120, 10, p.STONE, 84).cylinder(-10, -10, 36, 90, p.BRICK, 94, p.COAL, 20, (22, 46, 70))
    with scene.left_wall(-10, 45):
        scene.door(0, 54, 56, p.ORANGE, p.BRICK).emoji("🔥", 0, -26, 50)
    scene.rock(-64, 68, 18, p.COAL).box(44, 68, 30, 14, 10, p.GOLD).box(44, 68, 30, 14, 10, p.GOLD, 10)
    return Look(scene, smoke_at=(-10, -10, 192), wheel=spoked_wheel(26, p.STEEL), wheel_at=(54, -8, 44))


def _ice_cream_parlour():
    scene = house(yard(264, p.CREAM), -20, -28, 190, 156, 100, p.SKY, p.PINK, "planks", style="flat")
    _shop_front(scene, -20, -28, 190, 156, p.PINK).cylinder(-20, -28, 34, 16, p.WHITE, 114).emoji("🍨", *project(-70, 20, 114), 52, True)
    return Look(_parasol(_parasol(scene, 104, 10, p.TEAL), 76, 100, p.PINK), "🍦", (-20, -28, 126), (40, -70, 120))


def _cafe():
    scene = house(yard(264, p.STONE), -20, -28, 190, 156, 106, p.BRICK, p.PINE, "bricks").chimney(-80, -6, 140, 54, p.STONE)
    _shop_front(scene, -20, -28, 190, 156, p.PINE).bush(-110, 84, 22, blossom=p.WHITE)
    return Look(_parasol(_parasol(scene, 106, 14, p.CREAM), 74, 102, p.CREAM), "☕", (14, -20, 160), (-80, -6, 204))


def _jeweller():
    scene = house(yard(176, p.STONE), -8, -12, 126, 116, 94, p.WHITE, p.GOLD, "stones", style="flat").dome(-8, -12, 42, 46, p.BLUE, 108)
    _shop_front(scene, -8, -12, 126, 116, p.BLUE).bush(-72, 68, 16).bush(70, 64, 16)
    return Look(scene, "💎", (-8, -12, 146), (30, -50, 120))


_LOOKS = {"FeedMill": _feed_mill, "Bakery": _bakery, "Dairy": _dairy, "SugarMill": _sugar_mill, "Kitchen": _kitchen,
          "CakeShop": _cake_shop, "Loom": _loom, "JuicePress": _juice_press, "CandyShop": _candy_shop, "Smelter": _smelter,
          "IceCreamParlour": _ice_cream_parlour, "Cafe": _cafe, "Jeweller": _jeweller}


def _site_files():
    """The views place these by their size: the footprint is two cells square, and its bottom corner is at the lower edge."""
    site = yard(164, "#c99a62").box(-4, -56, 110, 14, 46, p.BRICK, texture="bricks").box(-52, -4, 14, 90, 30, p.BRICK, texture="bricks")
    scaffold(site, -4, -8, 112, 104, 104).emoji("🔨", *project(10, -4), 52, True).crate(70, 10)
    yield "Machine_Construct_1_SW.png", barrier(site, 0, 70).picture().framed(350, 280, (175, 184))

    wrapped = balloons(present(yard(164), 0, 0, 128, p.RED), -30, 30, 102, 180).picture()
    yield "Machine_ConstructComplete_1_SW.png", wrapped.framed(350, 460, (175, 364))

    opening = Skeleton(offset=(0, -CELL / 1.2)).part("box", wrapped.scaled(1 / 1.2))
    flying = (_map.burst(opening, "dust", _map.puff(30), (0, -30), 130, 50)
              + _map.burst(opening, "star", emoji("⭐", 34), (0, -80), 150, 150, 7))
    opening.animate("ConstructComplete", 0.6, motion.during(0, 0.4, motion.shake("box")), motion.during(0.3, 0.8, motion.vanish("box")),
                    motion.during(0.3, 1, flying))
    yield from opening.files("Machine_ConstructComplete")


def _mine():
    scene = yard(250, "#b9a98c").rock(-60, -50, 120, "#a9a39a").rock(46, -74, 78).rock(-10, -6, 112, "#b5aea2").rock(-104, 56, 48)
    with scene.left_wall(0, 44):
        scene.rect(-34, -84, 68, 84, darker(p.COAL, 0.3)).rect(-44, -88, 12, 88, p.WOOD).rect(32, -88, 12, 88, p.WOOD)
        scene.rect(-54, -100, 108, 15, p.TIMBER, 2).plaque(0, 116, "⛏️", 20)
    for y in range(54, 124, 16):
        scene.ground(0, y, 54, 8, p.WOOD, 1)
    for x in (-17, 17):
        scene.rod([project(x, 44), project(x, 124)], p.STEEL, 3)
    return scene.rock(92, 20, 24, p.GOLD).rock(74, 60, 16).barrel(-66, 98)


def _mine_cart():
    cart = Iso().box(0, 0, 38, 46, 26, p.BRICK, 8, top=p.COAL).rock(-2, -8, 14, p.STONE, 34).rock(2, 10, 13, p.GOLD, 34)
    with cart.right_wall(20, 0):
        cart.circle(-12, -7, 7, p.COAL).circle(12, -7, 7, p.COAL)
    return cart.picture()


def _mine_files(mine):
    closed = _mine()
    with closed.left_wall(0, 48):
        closed.rod([(-44, -18), (44, -66)], p.TIMBER, 11).rod([(-44, -70), (44, -24)], p.TIMBER, 11)
    yield "Mine_Idle_1_SW.png", closed.picture().framed(540, 400, (273, 266))
    yield "Mining_Repair.png", barrier(scaffold(_mine(), 0, 72, 110, 44, 112), 0, 118).picture().framed(580, 440, (310, 305))

    rig = Skeleton().part("body", _mine().picture()).part("cart", _mine_cart(), project(0, 96))
    dig = motion.wave("cart", "x", 0, 36) + motion.wave("cart", "y", 0, -18) + motion.shake("body", 1, 5)
    rig.animate(["Close", "Close_Crown"], 1).animate(["Click", "Click_Crown"], 0.25, motion.bounce("body", 0.05))
    rig.animate(["Working", "Working_Crown"], 1.8, dig, _map.burst(rig, "dust", _map.puff(18, p.SAND), project(0, 50, 30)))
    yield from rig.files("Mining")
    yield _map.icon(mine, _mine().picture())
    # The view puts the skeleton 548 to the right and 278 down; these numbers bring it back onto the footprint.
    yield placement(mine, assetposinfo=[548, 278 - _map.middle(mine.grid)[1], 0, 0], ripeX=-120, ripeY=170)


def _well_files(well):
    scene = yard(220, p.CREAM).cylinder(0, 0, 84, 8, p.STONE).post(-42, 42, 150, p.WOOD, 11).post(42, -42, 150, p.WOOD, 11)
    scene.cylinder(0, 0, 54, 50, p.STONE, 8, bands=(17, 34)).cylinder(0, 0, 43, 1, p.WATER, 58)
    scene.rod([project(-42, 42, 122), project(42, -42, 122)], p.TIMBER, 8).line([(0, -122), (0, -96)], p.INK).barrel(0, 0, 9, 16, z=76)
    scene.cone(0, 0, 72, 70, p.PURPLE, 160).star(0, -242, 20, lit(p.GOLD))
    for x, y, colour in ((-82, 78, p.PINK), (78, -82, p.GOLD), (80, 80, p.WHITE)):
        scene.bush(x, y, 26, blossom=colour)
    picture = scene.picture()
    rig = _map.rig_at_bottom(well.grid).part("body", picture)
    wishing = _map.stream(rig, "left", _map.sparkle(18), (-20, -60), -70, -90) + _map.stream(rig, "right", emoji("⭐", 22), (20, -60), 70, -80)
    rig.animate(["WishWell_Close", "xuyuanchi_Close", "Close"], 3, motion.breathe("body", 0.006))
    rig.animate(["WishWell_Working", "xuyuanchi_Working", "Working"], 2, wishing).animate("Click", 0.25, motion.bounce("body", 0.06))
    yield from rig.files(well.name)
    yield _map.icon(well, picture)
    yield placement(well, height=_map.height(well, picture), ripeX=0, ripeY=190)
