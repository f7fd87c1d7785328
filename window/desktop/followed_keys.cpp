/*
 * Searches the constant table of followed keys in its own order; a pointer returned points into
 * that table, so it stays valid and is never freed.
 */
#include "window/desktop/followed_keys.h"

#include <QStringList>

const FollowedKey* FindFollowedKey(const QString& schema, const QString& key) {
  for (const FollowedKey& followed : kFollowedKeys) {
    if (schema == QLatin1String(followed.schema) && key == QLatin1String(followed.key)) {
      return &followed;
    }
  }
  return nullptr;
}

QStringList FollowedSchemas() {
  QStringList schemas;
  for (const FollowedKey& followed : kFollowedKeys) {
    if (!schemas.contains(QLatin1String(followed.schema))) {
      schemas << QLatin1String(followed.schema);
    }
  }
  return schemas;
}
