// The window's name for a key of the settings file, built from the editors' list tables and
// the captions around the control that writes it ("VIIC 前鱼雷管1 鱼雷类型").
#pragma once

#include <QCoreApplication>
#include <QString>

namespace brakvell {

class SettingNames {
  Q_DECLARE_TR_FUNCTIONS(SettingNames)

 public:
  // The name in Chinese, or translated into the window's language; empty for a key that no
  // control of the window writes.
  static QString name(const QString& section, const QString& key, bool translated);
  // True when a control of the window writes keys of `section`.
  static bool writtenSection(const QString& section);
};

}  // namespace brakvell
