// Measures from outside the process how long a program takes from its start to the first frame
// of its top-level window on X11, and its resident memory then. It watches the X server: a new
// child of the root window gets a DAMAGE object at once, and the first damage after that window
// is mapped is the first frame.
//
//   first_frame RUNS PROGRAM BASELINE     (DISPLAY must name an X server with no window manager)
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "bench/start_up_figures.h"

namespace {

class DamageWatcher : public FirstFrameWatcher {
 public:
  ~DamageWatcher() override {
    if (connection_ != nullptr) {
      xcb_disconnect(connection_);
    }
  }

  bool Connect() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) {
      std::fprintf(stderr, "first_frame: cannot open the display named by DISPLAY\n");
      return false;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
      std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
      return false;
    }
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                        nullptr));
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    damageNotify_ = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    return true;
  }

  void Prepare() override {
    for (const xcb_damage_damage_t damage : damages_) {
      xcb_damage_destroy(connection_, damage);
    }
    damages_.clear();
    mapped_.clear();
    xcb_flush(connection_);
  }

  bool WaitForFrame(pid_t, int milliseconds) override {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
      std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(connection_),
                                                                  &free);
      if (!event) {
        poll(&descriptor, 1, 50);
        continue;
      }
      const std::uint8_t type = event->response_type & 0x7F;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
        if (created->parent == root_ && !created->override_redirect) {
          const xcb_damage_damage_t damage = xcb_generate_id(connection_);
          xcb_damage_create(connection_, damage, created->window,
                            XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
          xcb_flush(connection_);
          damages_.push_back(damage);
        }
      } else if (type == XCB_MAP_NOTIFY) {
        mapped_.insert(reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window);
      } else if (type == damageNotify_) {
        const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
        if (mapped_.contains(damaged->drawable)) {
          return true;
        }
      }
    }
    return false;
  }

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  std::uint8_t damageNotify_ = 0;
  std::set<xcb_window_t> mapped_;
  std::vector<xcb_damage_damage_t> damages_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: first_frame RUNS PROGRAM BASELINE\n");
    return 2;
  }
  DamageWatcher watcher;
  if (!watcher.Connect()) {
    return 1;
  }
  return PrintStartUpFigures(watcher, std::atoi(argv[1]),
                             {{"program", argv[2], {}}, {"baseline", argv[3], {}}}, "X11");
}
