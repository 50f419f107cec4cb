// The program kalvio.
#include "app/window/KalvioProgram.h"

int main(int argc, char **argv)
{
    return kalvio::KalvioProgram::run(argc, argv);
}
