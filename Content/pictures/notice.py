"""The pictures of the small notices."""

from art import emoji


def build():
    yield "noticeUpdate.png", emoji("🎁", 104)
    yield "noticeCharm.png", emoji("💖", 120)
    yield "noticeTractor.png", emoji("🚜", 100).mirrored()
