// The program from the choice of its game folder to its end, apart from the QApplication.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace brakvell {

class Messages;

// Where the program finds the game folder it opens the window on.
struct GameFolder {
  enum class Way {
    WorkingDirectory,  // started in it
    Named,             // named on the command line
    Chosen,            // chosen by the player in a folder dialog
  };
  Way way = Way::WorkingDirectory;
  QString folder;  // the named one
};

// The way the command line asks for (its arguments after the program's name, without Qt's
// own); none when the arguments are not understood.
std::optional<GameFolder> gameFolderFromArguments(const QStringList& arguments);

// The settings' key of the last game folder the window was opened on, whichever way.
inline const QString kLastGameFolderKey = QStringLiteral("lastGameFolder");

// Makes the game folder the working directory, creates the window and runs the start-up
// sequence; when any of them fails (the dialog cancelled too), returns 1 without showing the
// window. Otherwise remembers the folder, shows the window, then the start-up's notices on
// it, and returns the event loop's result. The running-game check runs meanwhile from before
// the window is made. Its messages are real message boxes, modal to the window once it exists.
int runProgram(const GameFolder& start = {});
// The same with `messages` in place of the real boxes.
int runProgram(Messages& messages, const GameFolder& start = {});

}  // namespace brakvell
