"""The content builder: turns the sources under Content/ into the files that the game reads."""
