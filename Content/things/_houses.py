"""Building parts that several features share."""

from art import Iso, darker, lighter, lit, palette as p


def yard(size, colour=p.SAND):
    """A canvas that starts with a square of trodden ground."""
    return Iso().ground(0, 0, size, size, colour, 22, stroke=darker(colour, 0.15))


def house(scene, x, y, w, d, h, wall, roof, texture=None, rise=None, style="gable"):
    """Walls on a stone footing under a "gable", "front" (gable to the left), "barn", "hip" or "flat" roof."""
    scene.box_shadow(x, y, w, d).box(x, y, w + 6, d + 6, 8, p.STONE).box(x, y, w, d, h - 8, wall, 8, texture)
    rise = rise or min(w, d) * 0.42
    if style == "hip":
        return scene.hip_roof(x, y, w, d, h, rise, roof)
    if style == "flat":
        return scene.box(x, y, w + 14, d + 14, 14, roof, h).ground(x, y, w - 4, d - 4, darker(roof, 0.1), 4, h + 14)
    return scene.gable_roof(x, y, w, d, h, rise, roof, wall, "x" if style == "gable" else "y", texture, barn=style == "barn")


def sails(radius, cloth=p.CREAM, count=4):
    """A windmill's sails round (0, 0)."""
    wheel = Iso()
    for index in range(count):
        with wheel.at(0, 0, rotation=20 + 360 * index / count):
            wheel.rect(0, -radius, radius * 0.3, radius * 0.76, cloth, 2)
            wheel.line(" ".join(f"M0,{-radius * share:.1f} L{radius * 0.3:.1f},{-radius * share:.1f}" for share in (0.43, 0.62, 0.81)), p.TIMBER, 1.5)
            wheel.rod([(0, 0), (0, -radius)], p.WOOD, 4)
    return wheel.circle(0, 0, radius * 0.11, lit(p.RED)).picture()


def spoked_wheel(radius, colour=p.WOOD):
    wheel = Iso()
    for angle in range(0, 180, 45):
        with wheel.at(0, 0, rotation=angle):
            wheel.rod([(0, -radius), (0, radius)], colour, 3)
    wheel.circle(0, 0, radius, None, stroke=p.outline(colour), width=9).circle(0, 0, radius, None, stroke=colour, width=6)
    return wheel.circle(0, 0, 6, p.GOLD).picture()


def present(scene, x, y, size, colour, ribbon=p.GOLD, z=0, h=None):
    """A wrapped box with an overhanging lid, a ribbon round both and a bow with tails."""
    h, band = h or size * 0.8, size * 0.16
    lid, rim = size * 1.12, h * 0.24
    scene.box(x, y, size, size, h - rim, colour, z)
    for dx, dy in ((-0.22, 0.5), (0.18, 0.5), (0.5, -0.22), (0.5, 0.2)):  # dots on the two walls that show
        wall = scene.left_wall(x + dx * size, y + size / 2, z) if dy == 0.5 else scene.right_wall(x + size / 2, y + dx * size, z)
        with wall:
            scene.circle(0, -(h - rim) * 0.45, size * 0.06, lighter(colour, 0.35), stroke=None)
    scene.box(x, y, lid, lid, rim, lighter(colour, 0.08), z + h - rim)
    for wall, reach in ((scene.left_wall(x, y + size / 2, z), size), (scene.right_wall(x + size / 2, y, z), size)):
        with wall:
            scene.rect(-band / 2, -(h - rim), band, h - rim, ribbon, width=1)
    for wall in (scene.left_wall(x, y + lid / 2, z + h - rim), scene.right_wall(x + lid / 2, y, z + h - rim)):
        with wall:
            scene.rect(-band / 2, -rim, band, rim, ribbon, width=1)
    scene.ground(x, y, lid, band, ribbon, 0, z + h, width=1).ground(x, y, band, lid, ribbon, 0, z + h, width=1)
    with scene.spot(x, y, z + h, size / 60):
        scene.path("M0,0 L-16,18 L-10,20 L-6,26 Z M0,0 L14,20 L8,21 L6,27 Z", darker(ribbon, 0.12), width=80 / size)
        scene.path("M0,0 C-16,-36 -44,-12 -26,0 Q-12,4 0,0 Z M0,0 C16,-36 44,-12 26,0 Q12,4 0,0 Z", lit(ribbon), width=80 / size)
        return scene.circle(0, -2, 6, ribbon, width=80 / size)


def balloons(scene, x, y, z, lift=110, colours=(p.RED, p.GOLD, p.BLUE)):
    with scene.spot(x, y, z):
        for (dx, dy), colour in zip(((-26, 14), (26, 18), (0, -14)), colours):
            scene.line(f"M0,0 Q0,{-lift / 2} {dx},{dy - lift + 22}", p.WHITE, 1.5)
            scene.ellipse(dx, dy - lift, 20, 25, lit(colour)).ellipse(dx - 7, dy - lift - 10, 4, 7, p.WHITE, stroke=None, opacity=0.6)
    return scene


def barrier(scene, x, y, length=80):
    """A striped roadworks barrier that runs along x."""
    scene.post(x - length / 2 + 8, y, 40).post(x + length / 2 - 8, y, 40)
    with scene.left_wall(x, y + 4):
        for index in range(5):
            scene.rect(length * (index / 5 - 0.5), -40, length / 5, 15, p.WHITE if index % 2 else p.RED, width=1)
    return scene


def scaffold(scene, x, y, w, d, h):
    left, right, back, front = x - w / 2, x + w / 2, y - d / 2, y + d / 2
    for u, v in ((left, back), (right, back), (left, front)):
        scene.post(u, v, h, p.TIMBER, 9)
    scene.box(x, back, w + 16, 9, 9, p.TIMBER, h).box(left, y, 9, d + 16, 9, p.TIMBER, h).post(right, front, h, p.TIMBER, 9)
    return scene.box(x, front, w + 16, 9, 9, p.TIMBER, h).box(right, y, 9, d + 16, 9, p.TIMBER, h)
