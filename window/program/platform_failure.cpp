#include "window/program/platform_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>

#include <map>

namespace {

// Every platform plugin, by name, where Qt looks for them: the folder QT_QPA_PLATFORM_PLUGIN_PATH
// names first, then "platforms" under each library path. The first file for a name counts.
std::map<QString, QString> PluginFiles() {
  QStringList folders;
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH")) {
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  }
  for (const QString& path : QCoreApplication::libraryPaths()) {
    folders << path + QStringLiteral("/platforms");
  }
  std::map<QString, QString> files;
  for (const QString& folder : folders) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
      // The names are in the file's metadata, read without loading it.
      const QPluginLoader plugin(file.absoluteFilePath());
      const QJsonArray keys =
          plugin.metaData().value(QStringLiteral("MetaData")).toObject().value("Keys").toArray();
      for (const auto& key : keys) {
        files.emplace(key.toString().toLower(), file.absoluteFilePath());
      }
    }
  }
  return files;
}

std::string Installed(const std::map<QString, QString>& files) {
  QStringList names;
  for (const auto& [name, file] : files) {
    names << name;
  }
  return names.join(QStringLiteral(", ")).toStdString();
}

}  // namespace

std::string WhyNoPlatformOpened(const QByteArrayList& tried) {
  const std::map<QString, QString> files = PluginFiles();
  std::string line, no_display;
  const auto add = [&line](const std::string& part) { line += (line.empty() ? "" : "; ") + part; };
  for (const QByteArray& name : tried) {
    const auto file = files.find(QString::fromLocal8Bit(name));
    if (file == files.end()) {
      add("there is no platform plugin named " + name.toStdString() +
          " (installed: " + Installed(files) + ")");
    } else if (QPluginLoader plugin(file->second); !plugin.load()) {
      add("the " + name.toStdString() +
          " platform plugin was found but cannot be loaded (QT_DEBUG_PLUGINS=1 shows why)");
    } else {
      no_display += (no_display.empty() ? "" : ", ") + name.toStdString();
    }
  }
  if (!no_display.empty()) {
    add("cannot open a display (tried " + no_display + ")");
  }
  return line.empty() ? "no platform plugin was named" : line;
}
