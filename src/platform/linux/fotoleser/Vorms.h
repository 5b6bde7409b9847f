#pragma once

#include <QImage>

#include <algorithm>
#include <vector>

namespace brenvala::linux_host::fotoleser {

// One connected dark shape of a picture (8-neighbours): its bounding box, pixel count,
// and how much darker it is than the window around it.
struct Vorm {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // inclusive
    int n = 0;
    qint64 grys = 0; // the grey of its pixels, summed
    double rondom = 0; // the mean grey of the window around its centre

    double kontras() const { return rondom - double(grys) / std::max(1, n); }
    int breedte() const { return x1 - x0 + 1; }
    int hoogte() const { return y1 - y0 + 1; }
    double mx() const { return (x0 + x1 + 1) / 2.0; }
    double my() const { return (y0 + y1 + 1) / 2.0; }
};

// The shapes of what is darker than the mean of the window of radius `venster` around
// it, so that uneven light and low contrast still separate print from paper.
std::vector<Vorm> donkerVorms(const QImage &grys, int venster);

// The connected parts (8-neighbours) of the marked pixels of a `w` × `h` picture, row by
// row: each marked pixel's part, numbered from 0, and -1 for the others. `aantal` is set
// to the number of parts.
std::vector<int> dele(const std::vector<uchar> &gemerk, int w, int h, int &aantal);

} // namespace brenvala::linux_host::fotoleser
