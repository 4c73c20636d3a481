// Both programs' application manifests, read from the built files as Windows reads them: the
// one RT_MANIFEST resource, id 1, and in it the entries by their namespaces (a comment or a
// wrong namespace is no entry).
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <windows.h>

#include "support/ScratchGame.h"  // readable texts in failures

namespace brakvell {
namespace {

const QString kAsmV1 = "urn:schemas-microsoft-com:asm.v1";
const QString kAsmV3 = "urn:schemas-microsoft-com:asm.v3";
const QString kCompatibility = "urn:schemas-microsoft-com:compatibility.v1";
const QString kSettings2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings";
const QString kSettings2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// One element: its path from the root as namespace|name steps, its attributes, its text.
struct Element {
  QString path;
  QXmlStreamAttributes attributes;
  QString text;
};

QString step(const QString& ns, const QString& name) { return ns + '|' + name; }

QString path(const QStringList& steps) { return steps.join('/'); }

const QString kTrustPath =
    path({step(kAsmV1, "assembly"), step(kAsmV3, "trustInfo"), step(kAsmV3, "security"),
          step(kAsmV3, "requestedPrivileges"), step(kAsmV3, "requestedExecutionLevel")});
const QString kSupportedOsPath =
    path({step(kAsmV1, "assembly"), step(kCompatibility, "compatibility"),
          step(kCompatibility, "application"), step(kCompatibility, "supportedOS")});
QString settingPath(const QString& ns, const QString& name) {
  return path({step(kAsmV1, "assembly"), step(kAsmV3, "application"),
               step(kAsmV3, "windowsSettings"), step(ns, name)});
}

QString binary(const QString& program) {
  return QDir::toNativeSeparators(QStringLiteral(BRAKVELL_BIN_DIR "/") + program);
}

const wchar_t* wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

BOOL CALLBACK collectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
  reinterpret_cast<QStringList*>(names)->append(
      IS_INTRESOURCE(name) ? QString::number(reinterpret_cast<ULONG_PTR>(name))
                           : QString::fromWCharArray(name));
  return TRUE;
}

// The program's file as resources only, never run.
class ProgramResources {
 public:
  explicit ProgramResources(const QString& program)
      : module_(LoadLibraryExW(wide(binary(program)), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ProgramResources() {
    if (module_) FreeLibrary(module_);
  }
  ProgramResources(const ProgramResources&) = delete;
  ProgramResources& operator=(const ProgramResources&) = delete;

  bool loaded() const { return module_ != nullptr; }

  QStringList manifestNames() const {
    QStringList names;
    EnumResourceNamesW(module_, RT_MANIFEST, collectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
  }

  QByteArray manifest() const {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module_, found);
    const DWORD size = SizeofResource(module_, found);
    if (!loaded || size == 0) return {};
    return QByteArray(static_cast<const char*>(LockResource(loaded)), size);
  }

 private:
  HMODULE module_;
};

QList<Element> elementsOf(const QByteArray& xml, QString* error) {
  QList<Element> elements;
  QList<int> open;  // indexes into elements
  QStringList steps;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      steps << step(reader.namespaceUri().toString(), reader.name().toString());
      elements.append({path(steps), reader.attributes(), {}});
      open << elements.size() - 1;
    } else if (reader.isCharacters() && !open.isEmpty()) {
      elements[open.last()].text += reader.text();
    } else if (reader.isEndElement()) {
      steps.removeLast();
      open.removeLast();
    }
  }
  if (reader.hasError()) *error = reader.errorString();
  return elements;
}

class Manifest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ProgramResources resources(GetParam());
    ASSERT_TRUE(resources.loaded()) << binary(GetParam()).toStdString() << ": " << GetLastError();
    EXPECT_EQ(resources.manifestNames(), QStringList{"1"}) << "one manifest, id 1";
    const QByteArray xml = resources.manifest();
    ASSERT_FALSE(xml.isEmpty()) << "no RT_MANIFEST resource 1";
    QString error;
    elements = elementsOf(xml, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString() << "\n" << xml.toStdString();
  }
  QList<Element> all(const QString& path) const {
    QList<Element> found;
    for (const Element& element : elements)
      if (element.path == path) found << element;
    return found;
  }
  QStringList texts(const QString& path) const {
    QStringList found;
    for (const Element& element : all(path)) found << element.text.trimmed();
    return found;
  }
  bool isWindow() const { return QString(GetParam()) == "brakvell.exe"; }
  QList<Element> elements;
};

TEST_P(Manifest, IsAnAssemblyOfVersionOne) {
  ASSERT_FALSE(elements.isEmpty());
  EXPECT_EQ(elements.first().path, step(kAsmV1, "assembly"));
  EXPECT_EQ(elements.first().attributes.value("manifestVersion").toString(), QString("1.0"));
}

TEST_P(Manifest, RunsAsItsCallerWithoutUiAccess) {
  const QList<Element> levels = all(kTrustPath);
  ASSERT_EQ(levels.size(), 1);
  EXPECT_EQ(levels[0].attributes.value("level").toString(), QString("asInvoker"));
  EXPECT_EQ(levels[0].attributes.value("uiAccess").toString(), QString("false"));
}

// Qt 6 runs on Windows 10 and later alone: no older Windows is declared.
TEST_P(Manifest, NamesWindowsTenAndElevenAlone) {
  QStringList ids;
  for (const Element& element : all(kSupportedOsPath))
    ids << element.attributes.value("Id").toString().toLower();
  EXPECT_EQ(ids, QStringList{"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"});  // 10 and 11
}

TEST_P(Manifest, IsLongPathAware) {
  EXPECT_EQ(texts(settingPath(kSettings2016, "longPathAware")), QStringList{"true"});
}

TEST_P(Manifest, TheWindowAloneIsPerMonitorDpiAware) {
  const QStringList awareness = texts(settingPath(kSettings2016, "dpiAwareness"));
  const QStringList aware = texts(settingPath(kSettings2005, "dpiAware"));
  if (isWindow()) {
    EXPECT_EQ(awareness, QStringList{"PerMonitorV2"});
    EXPECT_EQ(aware, QStringList{"true/pm"}) << "for Windows before 10 1607";
  } else {
    EXPECT_TRUE(awareness.isEmpty());
    EXPECT_TRUE(aware.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Manifest,
                         ::testing::Values("brakvell.exe", "brakvell-profile.exe"),
                         [](const auto& info) {
                           return QString(info.param).section('.', 0, 0).remove('-').toStdString();
                         });

}  // namespace
}  // namespace brakvell
