// The headless backend (virtual clock, scripted input, tone log).
