// What replacing the settings file with other bytes would change, key by key, and the
// modal dialogs that show such a list before anything is written.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <vector>

class QTreeWidget;

namespace brakvell {

// A key whose value differs: the value now and the value it would get (empty where the
// file would not hold it).
struct SettingDifference {
  QString section, key, setting, now, then;
};

// Every key of `now` or `then` (a whole file's bytes each) that reads otherwise in the
// other, in the order of `now`, then those only `then` holds; named by the window.
std::vector<SettingDifference> settingsDifferences(const QByteArray& now, const QByteArray& then);

// The list of differences with two buttons: `confirm` (accepts) and 取消 (the default).
class DifferencesDialog : public QDialog {
  Q_OBJECT
 public:
  DifferencesDialog(const QString& title, const QString& intro, const QString& thenHeader,
                    const QString& confirm, const std::vector<SettingDifference>& differences,
                    QWidget* parent);

  // A list of the left-out keys below the differences, with its own line above it.
  void addLeftOut(const QString& intro, const QStringList& keys);

 private:
  QTreeWidget* list_;
};

}  // namespace brakvell
