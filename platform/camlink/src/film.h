// The pictures that stand in for what a camera sees.
#pragma once

#include <sharekit/string.h>

#include <vector>

using FilmFrame = std::vector<BYTE>;

// The picture files of the camera's folder, in the order of their names.
std::vector<CZvStringW> ListFilmPictures();

// The picture at the given size, three bytes to a pixel; empty when the file is no picture.
FilmFrame LoadFilmFrame(const CZvStringW& file, SIZE size);
