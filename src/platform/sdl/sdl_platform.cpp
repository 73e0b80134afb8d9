// The SDL2 backend.
