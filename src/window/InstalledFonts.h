// The window's fonts by family, of those this system has.
#pragma once

#include <QString>
#include <QStringList>

namespace brakvell {

// The first of the families that is installed, else the last.
QString firstInstalled(const QStringList& families);

}  // namespace brakvell
