// Whether a program from the game folder is running: the platform's own listing of processes
// (RunningGame_win.cpp, RunningGame_linux.cpp) and the rules by which one process counts, with
// the reading of the Unix processes (on Linux, and under Wine), kept apart from the platform's
// access so that they can be tried on made-up processes.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>

namespace brakvell {

// True when a process other than `editor` runs a program from `gameFolder`, at any depth.
bool gameIsRunning(const QString& gameFolder, qint64 editor = QCoreApplication::applicationPid());

// gameIsRunning() for this program, on a thread of its own, so that the window is built
// meanwhile; get() waits for the answer if it is not there yet.
std::future<bool> checkGameIsRunning(const QString& gameFolder);

// True when `path` lies inside `folder`, at any depth; `/` and `\` alike.
bool liesIn(const QString& path, const QString& folder, Qt::CaseSensitivity letterCase);

// The Windows rule: the process's image lies inside the game folder. Both are full paths,
// resolved; Windows file names ignore letter case.
bool imageInFolder(const QString& image, const QString& gameFolder);

// A process as the Linux rule sees it.
struct ProcessCommand {
  QStringList arguments;     // its command line, one entry per argument
  QString workingDirectory;  // resolved as the game folder is; empty when it cannot be read
  // The folder a drive letter ('a' to 'z') of the process's Wine prefix stands for, resolved
  // as the game folder is, or empty. Asked only for arguments that are Windows paths.
  std::function<QString(QChar letter)> drive;
  // The path with its folders' links resolved; none when left empty.
  std::function<QString(const QString& path)> resolve;
};

// The Linux rule: an argument names an .exe file inside the game folder (resolved), as a Unix
// path (also as Wine spells one, \\?\unix\...), as a Windows path through a drive letter,
// or relative to the working directory. A process that only stands in the folder names none.
bool namesProgramIn(const ProcessCommand& process, const QString& gameFolder);

// The Unix side's processes and files as the Linux rule reads them: the Linux program's own,
// or the Windows program's under Wine, which reaches them through Wine's names for Unix paths.
struct UnixSide {
  QString home;  // this user's home folder
  // The whole of a file, or nothing when it cannot be read.
  std::function<QByteArray(const QString& path)> read;
  // The names in a folder.
  std::function<QStringList(const QString& folder)> entries;
  // The path (a Unix path, or a path that `canonical` gave, and a name joined to it) with
  // every link resolved, as the game folder is resolved; empty when nothing is there.
  std::function<QString(const QString& path)> canonical;
};

// The Wine prefix of the process in `process` (/proc/<pid>): its WINEPREFIX, or .wine in its
// home folder (side.home when its environment cannot be read).
QString winePrefixOf(const QString& process, const UnixSide& side);

// True when a process in /proc names a program in `gameFolder` (as side.canonical gives it)
// by the Linux rule, unless `leftOut` says that the process (/proc/<pid>) is left out.
bool unixProgramRunsIn(const QString& gameFolder, const UnixSide& side,
                       const std::function<bool(const QString& process)>& leftOut);

}  // namespace brakvell
