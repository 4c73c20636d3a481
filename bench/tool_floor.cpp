// The command-line tool's floor: a program that does nothing, linked with the same QtCore.
#include <QByteArray>

int main() { return QByteArray("0").toInt(); }
