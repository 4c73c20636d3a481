// The torpedo type table: the type codes stored in the settings file and the names shown.
#pragma once

#include <QString>
#include <QStringList>

namespace brakvell {

// The ten names in code order: a name's position in the type lists is its code.
const QStringList& torpedoNames();

// The name of a stored code text; empty for a text that is no code.
QString torpedoName(const QString& code);

// The code written for the entry at `position` of a type list.
QString typeCode(int position);

}  // namespace brakvell
