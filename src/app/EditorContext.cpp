#include "app/EditorContext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include "app/ChoiceWidgets.h"
#include "profile/BusyRetry.h"

namespace brakvell {

// While a file that another program holds is tried again, the window shows it is busy.
EditorContext::EditorContext(QWidget& controls, Messages& messages)
    : controls_(controls), messages_(messages) {
  watchChanges();
  setBusyWaitHook([](bool waiting) {
    if (waiting)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  });
}

void EditorContext::missingControl(const QString& name, const char* type) const {
  const QObject* other = controls_.findChild<QObject*>(name);
  qFatal("EditorContext::control: no %s named \"%s\"%s%s", type, qPrintable(name),
         other ? ", it is a " : "", other ? other->metaObject()->className() : "");
}

bool EditorContext::react(const std::function<void()>& reaction) {
  const quint64 replacedBefore = profile_.replacementCount();
  profile_.beginReaction();
  reaction();
  std::vector<WriteFailure> reactionFailures = profile_.endReaction();
  if (profile_.inReaction()) return true;  // a nested reaction: the outermost one reports
  const bool wrote = reactionFailures.empty();
  // Writes made outside any reaction fail silently otherwise; they come first.
  std::vector<WriteFailure> failures = profile_.takeFailures();
  failures.insert(failures.end(), reactionFailures.begin(), reactionFailures.end());
  reportFailures(failures);
  record_.flush();
  if (failures.empty() && profile_.replacementCount() != replacedBefore && saved_) saved_();
  return wrote;
}

// After the message: what the failed reaction showed is not in the file.
void EditorContext::reactOrShowAgain(const std::function<void()>& reaction,
                                     const std::function<void()>& afterFailure) {
  if (!react(reaction) && afterFailure) react(afterFailure);
}

void EditorContext::onReread(std::function<void()> reread) {
  rereads_.push_back(std::move(reread));
}

void EditorContext::rereadAll() {
  react([this] {
    for (const auto& reread : rereads_) reread();
  });
}

// What each reaction changed in the settings file joins the record, once it is in place.
void EditorContext::watchChanges() {
  profile_.setChangeObserver(
      [this](const QString& file, const std::vector<KeyChange>& changes, const QByteArray& bytes) {
        record_.note(file, changes, bytes);
      });
}

void EditorContext::onSaved(std::function<void()> saved) { saved_ = std::move(saved); }

void EditorContext::reportFailures(const std::vector<WriteFailure>& failures) {
  if (failures.empty()) return;
  const WriteFailure& first = failures.front();
  const QString file = profile_.shownPath(first.file);
  QString text;
  if (first.busy) {
    text = inUseLine(file) + u'\r' +
           QCoreApplication::translate("EditorContext", "修改未保存，请稍后再试。");
  } else {
    text = QCoreApplication::translate("EditorContext", "文件写入失败：") + file + "\r" +
           QCoreApplication::translate("EditorContext", "修改未保存！");
    if (first.permissionDenied) text += u'\r' + permissionHint(file);
  }
  // A file whose earlier bytes could not be put back did change.
  QStringList changed;
  for (const WriteFailure& failure : failures)
    if (failure.notPutBack) changed.append(profile_.shownPath(failure.file));
  if (!changed.isEmpty())
    text += u'\r' + QCoreApplication::translate("EditorContext", "无法还原文件：") +
            changed.join(u'\r');
  messages_.show(QCoreApplication::translate("EditorContext", "出错"), text);
}

// Windows Security's controlled folder access refuses unknown programs the documents folder,
// as access denied.
QString EditorContext::permissionHint(const QString& file) {
  QString hint = permissionHint();
  if (inControlledFolder(file))
    hint += u'\r' +
            QCoreApplication::translate(
                "EditorContext",
                "如果开启了Windows安全中心的“受控制文件夹的访问”，请允许本程序访问“文档”文件夹");
  return hint;
}

QString EditorContext::inUseLine(const QString& file) {
  return QCoreApplication::translate(
             "EditorContext", "文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）：") +
         file;
}

// The window is each connection's context: no reaction runs once it is gone.
void EditorContext::onChoice(ChoiceCombo* combo, std::function<void()> reaction,
                             std::function<void()> afterFailure) {
  QObject::connect(combo, &ChoiceCombo::chosen, &controls_,
                   [this, reaction, afterFailure] { reactOrShowAgain(reaction, afterFailure); });
}

void EditorContext::onChoice(ChoiceList* list, std::function<void()> reaction) {
  QObject::connect(list, &ChoiceList::chosen, &controls_, [this, reaction] { react(reaction); });
}

void EditorContext::onChoice(ChoiceCheck* check, std::function<void()> reaction,
                             std::function<void()> afterFailure) {
  QObject::connect(check, &ChoiceCheck::chosen, &controls_,
                   [this, reaction, afterFailure] { reactOrShowAgain(reaction, afterFailure); });
}

void EditorContext::onClick(QAbstractButton* button, std::function<void()> reaction) {
  QObject::connect(button, &QAbstractButton::clicked, &controls_,
                   [this, reaction] { react(reaction); });
}

}  // namespace brakvell
