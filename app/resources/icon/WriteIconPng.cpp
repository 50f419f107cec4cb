// Build-time helper: writes the program's icon as a PNG file for the
// desktop's icon theme, at the size asked (32 x 32 by default), so the
// installed icons are the window's own picture.
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "app/resources/AppPictures.h"
#include "fileio/QtSafeFileWriter.h"

namespace {

constexpr int kDefaultSize = 32;
constexpr int kLargestSize = 1024;

} // namespace

int main(int argc, char **argv)
{
    const int size = argc == 3 ? std::atoi(argv[2]) : kDefaultSize;
    if (argc < 2 || argc > 3 || size < 1 || size > kLargestSize) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [SIZE]\n", argv[0]);
        return 2;
    }
    const auto outcome =
        kalvio::QtSafeFileWriter::write(QString::fromLocal8Bit(argv[1]), [size](QIODevice &device) {
            return kalvio::AppPictures::iconImage(size).save(&device, "PNG");
        });
    if (!outcome.ok) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[1], outcome.reason.c_str());
        return 1;
    }
    return 0;
}
