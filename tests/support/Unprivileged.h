// Runs part of a test as an ordinary user, so that a refusal root would override is real
// (the tests run as root on CI, and root may write read-only files and folders).
#pragma once

#include <QString>

#include <functional>

namespace brakvell::test {

// On Windows, where a read-only attribute binds every user alike, runs `body` in this
// process and shareWithOthers() does nothing. Elsewhere: forks. In the child, when running as root,
// drops to uid and gid 65534 (no supplementary groups), runs `body` and exits at once with its
// result (0 to 254); as another user the child runs `body` unchanged. Returns the child's exit
// status, or -1 when the fork failed, the privileges could not be dropped or the child did not exit
// normally. The body runs in a copy of the test process: gtest assertions there are lost, so report
// through the result (e.g. 0 for success, a distinct code per fault) and assert on it.
// Windows are not repainted in the child (painting there would hang); widgets still take
// events, so the body may drive them as a user would.
int runUnprivileged(const std::function<int()>& body);

// Lets the user of runUnprivileged reach `folder`: every folder above it becomes
// searchable by others (temporary folders are 0700), and `folder` with everything in it
// readable and writable by everyone. Make the fixture's files first, then restrict the
// one file or folder whose refusal the test checks.
void shareWithOthers(const QString& folder);

}  // namespace brakvell::test
