#include "window/program/platform_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPluginLoader>
#include <QStringList>

namespace {

// Every platform plugin, by name, where Qt looks for them: the folder QT_QPA_PLATFORM_PLUGIN_PATH
// names first, then "platforms" under each library path. The first file for a name counts.
QMap<QByteArray, QString> PluginFiles() {
  QStringList folders;
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH")) {
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  }
  for (const QString& path : QCoreApplication::libraryPaths()) {
    folders << path + QStringLiteral("/platforms");
  }
  QMap<QByteArray, QString> files;
  for (const QString& folder : folders) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
      // The names are in the file's metadata, read without loading it.
      const QPluginLoader plugin(file.absoluteFilePath());
      const QJsonArray keys =
          plugin.metaData().value(QStringLiteral("MetaData")).toObject().value("Keys").toArray();
      for (const auto& key : keys) {
        const QByteArray name = key.toString().toLower().toLocal8Bit();
        if (!files.contains(name)) {
          files.insert(name, file.absoluteFilePath());
        }
      }
    }
  }
  return files;
}

}  // namespace

QByteArray WhyNoPlatformOpened(const QByteArrayList& tried) {
  const QMap<QByteArray, QString> files = PluginFiles();
  QByteArrayList parts, no_display;
  for (const QByteArray& name : tried) {
    if (!files.contains(name)) {
      parts << "there is no platform plugin named " + name +
                   " (installed: " + files.keys().join(", ") + ")";
    } else if (QPluginLoader plugin(files.value(name)); !plugin.load()) {
      parts << "the " + name +
                   " platform plugin was found but cannot be loaded (QT_DEBUG_PLUGINS=1 shows why)";
    } else {
      no_display << name;
    }
  }
  if (!no_display.isEmpty()) {
    parts << "cannot open a display (tried " + no_display.join(", ") + ")";
  }
  return parts.isEmpty() ? "no platform plugin was named" : parts.join("; ");
}

bool PlatformPluginInstalled(const QByteArray& name) {
  return PluginFiles().contains(name);
}
