// kalvio-cli's entry.
#include <iostream>

#include "cli/KalvioCli.h"
#include "cli/Utf8Console.h"

int main(int argc, char **argv)
{
    const kalvio::Utf8Console console(argc, argv);
    return kalvio::KalvioCli::Run(console.argc(), console.argv(), std::cout, std::cerr);
}
