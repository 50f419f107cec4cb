// kalvio-cli's entry.
#include <csignal>
#include <iostream>

#include "cli/KalvioCli.h"
#include "cli/Utf8Console.h"

int main(int argc, char **argv)
{
#ifdef SIGXFSZ
    // Output redirected to a file under a size limit: the write fails with
    // EFBIG and is reported like any other lost output, instead of the
    // signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const kalvio::Utf8Console console(argc, argv);
    return kalvio::KalvioCli::run(console.argc(), console.argv(), std::cout, std::cerr);
}
