#include "app/EditorContext.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "app/ChoiceWidgets.h"

namespace brakvell {

EditorContext::EditorContext(QWidget& controls, Messages& messages)
    : controls_(controls), messages_(messages) {}

void EditorContext::react(const std::function<void()>& reaction) {
  profile_.beginReaction();
  reaction();
  std::vector<WriteFailure> reactionFailures = profile_.endReaction();
  if (profile_.inReaction()) return;  // a nested reaction: the outermost one reports
  // Writes made outside any reaction fail silently otherwise; they come first.
  std::vector<WriteFailure> failures = profile_.takeFailures();
  failures.insert(failures.end(), reactionFailures.begin(), reactionFailures.end());
  reportFailures(failures);
}

void EditorContext::reportFailures(const std::vector<WriteFailure>& failures) {
  if (failures.empty()) return;
  const WriteFailure& first = failures.front();
  QString text = QCoreApplication::translate("EditorContext", "文件写入失败：") + first.file +
                 "\r" + QCoreApplication::translate("EditorContext", "修改未保存！");
  if (first.permissionDenied) text += u'\r' + permissionHint();
  messages_.show(QCoreApplication::translate("EditorContext", "出错"), text);
}

QString EditorContext::permissionHint() {
  return QCoreApplication::translate("EditorContext",
                                     "请检查文件是否只读，或以管理员身份运行本程序");
}

// The window is each connection's context: no reaction runs once it is gone.
void EditorContext::onChoice(ChoiceCombo* combo, std::function<void()> reaction) {
  QObject::connect(combo, &ChoiceCombo::chosen, &controls_, [this, reaction] { react(reaction); });
}

void EditorContext::onChoice(ChoiceList* list, std::function<void()> reaction) {
  QObject::connect(list, &ChoiceList::chosen, &controls_, [this, reaction] { react(reaction); });
}

void EditorContext::onChoice(ChoiceCheck* check, std::function<void()> reaction) {
  QObject::connect(check, &ChoiceCheck::chosen, &controls_, [this, reaction] { react(reaction); });
}

void EditorContext::onClick(QAbstractButton* button, std::function<void()> reaction) {
  QObject::connect(button, &QAbstractButton::clicked, &controls_,
                   [this, reaction] { react(reaction); });
}

}  // namespace brakvell
