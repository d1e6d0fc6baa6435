#include "services/my_social.h"

#include <filesystem>

#include "core/d.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/composite_format.h"
#include "engine/base/enum_names.h"
#include "presentation/popup_window.h"
#include "services/my_analytics.h"

namespace gh {

template <>
struct EnumTable<MySocial::ShareRoomSource> {
  using S = MySocial::ShareRoomSource;
  static constexpr std::pair<S, std::string_view> entries[] = {
      {S::Social, "Social"},     {S::Email, "Email"},   {S::Stats, "Stats"},   {S::News, "News"},
      {S::Reinvest, "Reinvest"}, {S::QVNews, "QVNews"}, {S::SBSale, "SBSale"},
  };
};

namespace {

void Answer(const MySocial::Done& done, int result) {
  if (done) done(result);
}

}  // namespace

void MySocial::ShareRoom(ShareRoomSource source, Done done) {
  MySocial* social = InstanceIfAny();
  if (!social) return Answer(done, 0);
  if (PanelMain* main = PanelMain::InstanceIfAny(); main && main->neighbours().PhoneOpen())
    main->neighbours().ClosePhone();
  PopupWindow::Show(PopupWindowStyle::Share, "", "SNAP a picture of your room to share or save!", "IconShare", "NAH",
                    "", "SNAP!", PopupAction(*social, [source, done](int button, std::string) {
                      if (button == 3)
                        ShareScreen(source, done);
                      else
                        Answer(done, 0);
                    }));
}

void MySocial::ShareScreen(ShareRoomSource source, Done done) {
  MySocial* social = InstanceIfAny();
  if (!social) return Answer(done, 0);
  MyAnalytics::DesignEvent("Share:Start:" + std::string(EnumName(source)));
  social->StartSequence(social->ShareScreenshotCR(source, std::move(done)));
}

Sequence MySocial::ShareScreenshotCR(ShareRoomSource source, Done done) {
  // The picture is taken once the frame is complete.
  co_await EndOfFrame();
  const std::string name = Format("shareRoom{0}.png", scene().time());
  std::string error;
  const std::string path = capture ? capture(name, error) : std::string();
  if (path.empty() && !error.empty()) {
    PopupWindow::ShowMsg(PopupWindowStyle::Main, "SCREENSHOT ERROR", error);
    Answer(done, 0);
    co_return;
  }
  co_await NextFrame(2);
  if (source != ShareRoomSource::Stats) {
    if (PanelMain* main = PanelMain::InstanceIfAny()) main->neighbours().PlaySound("CameraFocusShoot");
    co_await Seconds(1);
  }
  std::error_code ignored;
  if (path.empty() || !std::filesystem::exists(path, ignored)) {
    D::LogW("MySocial: no picture at {0}", path);
    Answer(done, 0);
    co_return;
  }
  D::LogD("MySocial: shared {0}", path);
  PopupWindow::ShowMsg(PopupWindowStyle::Phone, "PICTURE SAVED", "Your picture was saved as\n" + path);
  Answer(done, 1);
}

}  // namespace gh
