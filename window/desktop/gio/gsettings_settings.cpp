/*
 * Reads and follows GNOME's settings through GIO, bound at run time. GSettingsSettings opens the
 * library through OpenGio, then has a GSettingsSource look up each followed schema and keep those
 * installed. Value reads on demand, with no cache of its own, and ToQVariant turns the result into
 * a Qt value. A change in a kept schema reaches Heard, which emits Changed without naming the key,
 * so a listener has to ask Value again. The result is null when the library, one of its functions
 * or all the schemas are missing.
 */
#include "window/desktop/gsettings_settings.h"

#include <dlfcn.h>
#include <gio/gio.h>

#include <QHash>
#include <QStringList>

#include "window/desktop/followed_keys.h"

namespace {

// The GIO functions used, found in the library once it is opened: linking it would load it into
// every start, where the portal or no GNOME at all leaves it unused.
struct Gio {
  decltype(&g_settings_schema_source_get_default) schema_source_get_default;
  decltype(&g_settings_schema_source_lookup) schema_source_lookup;
  decltype(&g_settings_schema_has_key) schema_has_key;
  decltype(&g_settings_schema_unref) schema_unref;
  decltype(&g_settings_new_full) settings_new_full;
  decltype(&g_settings_get_value) settings_get_value;
  decltype(&g_variant_get_type_string) variant_get_type_string;
  decltype(&g_variant_get_boolean) variant_get_boolean;
  decltype(&g_variant_get_double) variant_get_double;
  decltype(&g_variant_get_string) variant_get_string;
  decltype(&g_variant_unref) variant_unref;
  decltype(&g_signal_connect_data) signal_connect_data;
  decltype(&g_object_unref) object_unref;
};

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

const Gio* OpenGio() {
  // A function-local static, so the library is opened and searched once, on the first call, and a
  // failure is remembered as null too.
  static const Gio* const gio = []() -> const Gio* {
    void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    static Gio found;
    if (library == nullptr ||
        !(Find(library, "g_settings_schema_source_get_default", found.schema_source_get_default) &&
          Find(library, "g_settings_schema_source_lookup", found.schema_source_lookup) &&
          Find(library, "g_settings_schema_has_key", found.schema_has_key) &&
          Find(library, "g_settings_schema_unref", found.schema_unref) &&
          Find(library, "g_settings_new_full", found.settings_new_full) &&
          Find(library, "g_settings_get_value", found.settings_get_value) &&
          Find(library, "g_variant_get_type_string", found.variant_get_type_string) &&
          Find(library, "g_variant_get_boolean", found.variant_get_boolean) &&
          Find(library, "g_variant_get_double", found.variant_get_double) &&
          Find(library, "g_variant_get_string", found.variant_get_string) &&
          Find(library, "g_variant_unref", found.variant_unref) &&
          Find(library, "g_signal_connect_data", found.signal_connect_data) &&
          Find(library, "g_object_unref", found.object_unref))) {
      return nullptr;
    }
    return &found;
  }();
  return gio;
}

// A boolean, a number or a text; the keys followed hold nothing else.
QVariant ToQVariant(const Gio& gio, GVariant* value) {
  const QByteArray type = gio.variant_get_type_string(value);
  QVariant converted;
  if (type == "b") {
    // gboolean is an int; comparing it makes the QVariant hold a bool, not a number.
    converted = gio.variant_get_boolean(value) != FALSE;
  } else if (type == "d") {
    converted = gio.variant_get_double(value);
  } else if (type == "s") {
    converted = QString::fromUtf8(gio.variant_get_string(value, nullptr));
  }
  // The caller's reference ends here. fromUtf8 has copied the text, so nothing in the result
  // points into the released value.
  gio.variant_unref(value);
  return converted;
}

class GSettingsSource : public SettingsSource {
 public:
  explicit GSettingsSource(const Gio& gio) : gio_(gio) {}
  ~GSettingsSource() override {
    for (const Schema& followed : std::as_const(schemas_)) {
      gio_.object_unref(followed.settings);
      gio_.schema_unref(followed.schema);
    }
  }
  GSettingsSource(const GSettingsSource&) = delete;
  GSettingsSource& operator=(const GSettingsSource&) = delete;

  // Follows one schema, where it is installed.
  void Add(const char* id) {
    // The lookup answers null for a schema not installed, whereas g_settings_new would end the
    // program; TRUE searches parent sources too.
    GSettingsSchema* schema = gio_.schema_source_lookup(gio_.schema_source_get_default(), id, TRUE);
    if (schema == nullptr) {
      return;
    }
    GSettings* settings = gio_.settings_new_full(schema, nullptr, nullptr);
    // Connected before Value reads anything, because GSettings reports a change only for a key
    // that was read while a handler was connected.
    gio_.signal_connect_data(settings, "changed", G_CALLBACK(&GSettingsSource::Heard), this,
                             nullptr, GConnectFlags(0));
    schemas_.insert(QString::fromLatin1(id), {settings, schema});
  }

  bool Empty() const { return schemas_.isEmpty(); }

  QVariant Value(const QString& schema, const QString& key) const override {
    const auto found = schemas_.constFind(schema);
    // GSettings aborts on a key its schema lacks, so an installed schema without, say,
    // color-scheme must be caught here.
    if (found == schemas_.cend() || !gio_.schema_has_key(found->schema, key.toUtf8().constData())) {
      return {};
    }
    return ToQVariant(gio_, gio_.settings_get_value(found->settings, key.toUtf8().constData()));
  }

 private:
  struct Schema {
    GSettings* settings;
    GSettingsSchema* schema;
  };

  static void Heard(GSettings*, char*, gpointer source) {
    Q_EMIT static_cast<GSettingsSource*>(source)->Changed();
  }

  const Gio& gio_;
  QHash<QString, Schema> schemas_;
};

}  // namespace

std::unique_ptr<SettingsSource> GSettingsSettings() {
  const Gio* gio = OpenGio();
  if (gio == nullptr) {
    return nullptr;
  }
  auto source = std::make_unique<GSettingsSource>(*gio);
  // Two keys share org.gnome.desktop.interface, but it is listed once; adding it twice would
  // overwrite the hash entry and lose the first pair of references.
  for (const QString& schema : FollowedSchemas()) {
    source->Add(schema.toUtf8().constData());  // the portal's own namespaces are not installed
  }
  if (source->Empty()) {
    return nullptr;
  }
  return source;
}
