"""The farm's music: a slow waltz for flute and guitar that loops."""

from synth import FLUTE, STRING, WOOD, blown, level, looped, mastered, mix, note, struck

BEAT = 0.6

CHORDS = {
    "C": "C3 G3 E4",
    "F": "F3 A3 C4",
    "G": "G2 D3 B3",
    "Am": "A2 E3 C4",
    "Dm": "D3 A3 F4",
    "Em": "E3 G3 B3",
}

# A bar is its chord and three beats of the tune; "-" holds the note before it.
BARS = (
    "C E5 - G5", "Em G5 - E5", "F A5 G5 F5", "C E5 - -",
    "Dm D5 - F5", "C E5 D5 C5", "G B4 C5 D5", "G D5 - -",
    "Am C5 - E5", "Em G5 - E5", "F F5 A5 C6", "C G5 - -",
    "F A5 - F5", "C E5 G5 E5", "G D5 - B4", "C C5 - -",
)


def _accompaniment(bars):
    for number, bar in enumerate(bars):
        for beat, name in enumerate(CHORDS[bar.split()[0]].split()):
            yield (3 * number + beat) * BEAT, note(name, 3 * BEAT, STRING)


def _tune(timbre, envelope):
    beats = [name for bar in BARS for name in bar.split()[1:]]
    starts = [i for i, name in enumerate(beats) if name != "-"]
    for start, end in zip(starts, starts[1:] + [len(beats)]):
        yield start * BEAT, note(beats[start], (end - start + 0.2) * BEAT, timbre, envelope)


def waltz():
    verse = 3 * len(BARS) * BEAT
    piece = mix(
        (0, level(mix(*_accompaniment(BARS * 2)), 0.7)),
        (0, level(mix(*_tune(WOOD, struck)), 0.5)),
        (verse, level(mix(*_tune(FLUTE, blown)), 0.3)),
    )
    return looped(piece, 2 * verse)


def build():
    yield "ingame_music_01.ogg", mastered(waltz(), 0.07)
