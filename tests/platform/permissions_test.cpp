/*
 * Covers the permission gate at launch, the plugin's answer callback and the dialogs shown when a
 * permission is missing. LocalPermissions plays the phone: its flags say whether permissions are
 * held, whether the player grants them and whether an explanation is advised.
 */
#include "online/addon.h"
#include "platform/local/local_permissions.h"
#include "platform/permissions/addon_android.h"
#include "platform/permissions/jorb_plugin.h"
#include "platform/stand_in.h"
#include "support/online_test.h"

namespace reeflark {
namespace {

class PermissionsTest : public OnlineTest {
 protected:
  PermissionsTest() { launch.offline = true; }
};

TEST_F(PermissionsTest, TheGateAsksAtOnceWhenNoExplanationIsAdvised) {
  // Set before start(), because the gate runs during the launch. No dialog is answered here, so
  // the grant must come without one.
  launch.prepare_host = [](engine::World&) { stand_in<LocalPermissions>().held = false; };
  start();
  EXPECT_TRUE(stand_in<LocalPermissions>().held);
}

TEST_F(PermissionsTest, ThePluginsAnswerNamesEachRefusalAndIsToldOnce) {
  start();
  std::vector<std::string> refused;
  JorbPlugin::instance().requestPermission("A,B", [&](bool, const auto& names) { refused = names; });
  JorbPlugin::instance().onRequestPermission("A,B");
  // The first answer uses up the callback. If it were kept, this one would replace the names with
  // "C".
  JorbPlugin::instance().onRequestPermission("C");
  EXPECT_THAT(refused, testing::ElementsAre("A", "B"));
}

TEST_F(PermissionsTest, InsideTheGameItExplainsAsksAndQuitsOnARefusal) {
  start();
  LocalPermissions& phone = stand_in<LocalPermissions>();
  // Changed after start(), so the launch itself passes the gate and the routine below meets the
  // refusal.
  phone.held = phone.player_grants = false;
  phone.wants_explanation = true;
  addon_android& android = *addon::ins->android;
  android._permissionNames = {"android.permission.READ_PHONE_STATE"};
  android.start_routine(android.IE_Check());
  EXPECT_EQ(dialog(), text("warning_android_info", {text("warning_android_READ_PHONE_STATE")}));
  // Agreeing to the explanation triggers the request; the refusal then brings up the quit dialog.
  agree();
  frames();
  EXPECT_EQ(dialog(), text("warning_android_quit"));
  agree();
  EXPECT_TRUE(engine::device().quit_requested);
  EXPECT_FALSE(android.isDone);
}

}  // namespace
}  // namespace reeflark
