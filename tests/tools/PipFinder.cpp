/*
 * Counts pips by gathering connected dark pixels into blobs and sorting the blobs by their
 * centres. CountHalves calls Pips, which scans the image row by row, asks IsDark about the pixels
 * it has not seen and grows a blob from a dark one. Only blobs small enough for a pip come back,
 * and CountHalves compares their centres with the middle of the tile's long axis. Nothing is kept
 * between calls.
 */
#include "PipFinder.h"

#include <algorithm>
#include <utility>

namespace dominoes::tilegen::testing {

bool PipFinder::IsDark(const Rgba& pixel) {
    // The weights add up to 1000, so the result stays on the 0 to 255 scale: pure red gives 76 and
    // passes as dark, pure green gives 149 and does not.
    const int luminance = (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
    return pixel.a >= 128 && luminance < 110;
}

std::vector<PipFinder::Blob> PipFinder::Pips(const RgbaImage& image) {
    const int width = image.Width();
    const int height = image.Height();
    // A quarter of the shorter side: on a 32x64 tile the limit is 8, so a blob 9 pixels wide or
    // high is dropped.
    const int largest = std::min(width, height) / 4;
    std::vector<bool> seen(static_cast<std::size_t>(width) * height, false);
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    std::vector<Blob> blobs;
    for (int y0 = 0; y0 < height; ++y0) {
        for (int x0 = 0; x0 < width; ++x0) {
            if (seen[index(x0, y0)] || !IsDark(image.At(x0, y0))) continue;
            // Flood fill over all eight neighbours, so a staircase edge stays one blob.
            std::vector<std::pair<int, int>> stack{{x0, y0}};
            // Marked when pushed, not when popped, so that no pixel enters the stack twice and is
            // counted twice.
            seen[index(x0, y0)] = true;
            int left = x0, right = x0, top = y0, bottom = y0;
            double sumX = 0, sumY = 0;
            int count = 0;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++count;
                // Half a pixel is added to use pixel centres: a blob over columns 3 and 4 is
                // centred at 4.0, on the same scale as half the image width.
                sumX += x + 0.5;
                sumY += y + 0.5;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                // n walks the 3x3 block around the pixel; n = 4 is the pixel itself, which is
                // already seen.
                for (int n = 0; n < 9; ++n) {
                    const int nx = x + n % 3 - 1;
                    const int ny = y + n / 3 - 1;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    if (seen[index(nx, ny)] || !IsDark(image.At(nx, ny))) continue;
                    seen[index(nx, ny)] = true;
                    stack.push_back({nx, ny});
                }
            }
            const int blobWidth = right - left + 1;
            const int blobHeight = bottom - top + 1;
            // Tested only once the fill is complete, so the whole outline is marked as seen and no
            // part of it can start a smaller blob later.
            if (blobWidth > largest || blobHeight > largest) continue;  // outline or divider
            blobs.push_back({sumX / count, sumY / count, blobWidth, blobHeight});
        }
    }
    return blobs;
}

PipFinder::Halves PipFinder::CountHalves(const RgbaImage& image, bool lying) {
    Halves halves{0, 0};
    // The division is by 2.0 to keep the half pixel of an odd size. A centre exactly on the middle
    // goes to the second half.
    const double middle = (lying ? image.Width() : image.Height()) / 2.0;
    for (const Blob& blob : Pips(image)) {
        ((lying ? blob.x : blob.y) < middle ? halves.first : halves.second) += 1;
    }
    return halves;
}

}  // namespace dominoes::tilegen::testing
