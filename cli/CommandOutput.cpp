// Writing the commands' output and messages.
#include "cli/CommandOutput.h"

#include <cerrno>

#include "cli/CliMessages.h"
#include "cli/ErrorLine.h"
#include "cli/KalvioCli.h"

namespace kalvio {

void CommandOutput::complain(std::ostream &err, const std::string &message)
{
    // The prefix is joined before safe(), so it counts toward the line's length limit.
    err << ErrorLine::safe("kalvio-cli: " + message) << "\n";
}

int CommandOutput::deliver(std::ostream &out, std::ostream &err, const std::string &text)
{
    // Cleared so that a code left by earlier calls is not reported; a failure that sets none gives
    // a message without a reason.
    errno = 0;
    out << text;
    out.flush();
    if (out)
        return KalvioCli::kExitOk;
    const int error = errno;
    complain(err, CliMessages::outputNotWritten(error));
    return KalvioCli::kExitFault;
}

} // namespace kalvio
