// The QApplication made, or one line that says a graphical session is needed: without a
// display Qt would end the program with an abort and advice to reinstall it.
#pragma once

#include <QApplication>

#include <memory>

namespace brakvell {

// Qt's messages while the application is made are held back: shown as Qt would show them
// once it is made, or replaced by the one line when it cannot be, which ends the program
// with status 1.
std::unique_ptr<QApplication> makeApplicationOrExit(int& argc, char** argv);

}  // namespace brakvell
