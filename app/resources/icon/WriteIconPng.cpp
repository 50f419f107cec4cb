// Build-time helper: writes the program's icon as a PNG file for the
// desktop's icon theme, so the installed icon is the window's own picture.
#include <QImage>
#include <QString>

#include <cstdio>

#include "app/resources/AppPictures.h"
#include "fileio/QtSafeFileWriter.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const auto outcome =
        kalvio::QtSafeFileWriter::write(QString::fromLocal8Bit(argv[1]), [](QIODevice &device) {
            return kalvio::AppPictures::iconImage().save(&device, "PNG");
        });
    if (!outcome.ok) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[1], outcome.reason.c_str());
        return 1;
    }
    return 0;
}
