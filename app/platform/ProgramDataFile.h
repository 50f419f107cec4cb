// Where the files the program ships beside its executable (the help
// document, the supplement to Qt's Japanese catalogue) are found, in a build
// tree, a portable folder and an installed copy alike.
#pragma once

#include <QString>

namespace kalvio {

class ProgramDataFile {
public:
    // A bare name for a program in executableFolder: beside it (a build tree,
    // a portable folder), else in the data folder of an installed copy
    // (../share/kalvio from bin/); beside it when in neither, so a missing
    // file is reported under the name it is first looked for by.
    static QString pathFor(const QString &executableFolder, const QString &fileName);
};

} // namespace kalvio
