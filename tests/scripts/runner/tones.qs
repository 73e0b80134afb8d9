@# Tones appear among the console rows in the order they sound.
song
