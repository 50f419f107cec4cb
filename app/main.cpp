// The program kalvio.
#include "app/window/KalvioProgram.h"

#include <csignal>

int main(int argc, char **argv)
{
    // Under a file size limit a write past it fails with EFBIG, which every
    // save reports and survives, instead of ending the program unannounced.
    std::signal(SIGXFSZ, SIG_IGN);
    return kalvio::KalvioProgram::run(argc, argv);
}
