#include "app/behaviours.h"

#include "app/showcase.h"
#include "app/showcase3d/course_runner.h"
#include "app/showcase3d/shuttle.h"

#include "frontend/menus/ending/final_scene.h"
#include "frontend/menus/ending/interstitial.h"
#include "frontend/menus/legacy/corner_menu.h"
#include "frontend/menus/legacy/docked_menu.h"
#include "frontend/menus/legacy/island_screen.h"
#include "frontend/menus/legacy/mesh_menu.h"
#include "frontend/menus/legacy/ornaments.h"
#include "frontend/menus/legacy/widgets.h"
#include "frontend/menus/main_menu/main_scene.h"
#include "frontend/menus/map/level_map.h"
#include "frontend/menus/overview/overview.h"
#include "frontend/shop/card_shop.h"
#include "frontend/shop/shop.h"
#include "kelvane/core/achievements.h"
#include "kelvane/core/camera/camera_manager.h"
#include "kelvane/core/camera/camera_target.h"
#include "kelvane/core/camera/main_camera.h"
#include "kelvane/core/display/dravik_hud.h"
#include "kelvane/core/display/gameplay_ui.h"
#include "kelvane/core/display/hud.h"
#include "kelvane/core/display/kelvane_debug.h"
#include "kelvane/core/display/lock_on.h"
#include "kelvane/core/display/ombrant_hud.h"
#include "kelvane/core/display/tamsk_hud.h"
#include "kelvane/core/display/timer.h"
#include "kelvane/core/display/update_trick_buttons.h"
#include "kelvane/core/event_manager.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/lost_ring.h"
#include "kelvane/core/hero/super_zandor.h"
#include "kelvane/core/hero/zandor.h"
#include "kelvane/core/listeners/player_animation.h"
#include "kelvane/core/listeners/player_effects.h"
#include "kelvane/core/listeners/player_sound.h"
#include "kelvane/core/listeners/player_voice.h"
#include "kelvane/core/loading_kelv.h"
#include "kelvane/core/main_component.h"
#include "kelvane/core/main_menu.h"
#include "kelvane/core/pause_menu.h"
#include "kelvane/core/spline/bezier_path.h"
#include "kelvane/core/spline/bezier_spline_collider.h"
#include "kelvane/core/spline/dual_bezier_spline_collider.h"
#include "kelvane/core/spline/grind_mesh_creator.h"
#include "kelvane/core/spline/spline_sensor.h"
#include "kelvane/stage/camera/camera_modes.h"
#include "kelvane/stage/camera/change_volume_camera.h"
#include "kelvane/stage/set_objects/parameter_object.h"
#include "level/boot.h"
#include "level/enemy_health.h"
#include "level/interface/save_notice.h"
#include "level/interface/screen_edge.h"
#include "level/interface/vertical_scroll.h"
#include "level/loading/curtain.h"
#include "level/loading/loading_scenes.h"
#include "level/manager/adverts.h"
#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "level/progress/result_writer.h"
#include "level/rig_placer.h"
#include "level/road3d/course_diamond.h"
#include "level/road3d/course_distance.h"
#include "level/road3d/course_goal.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"
#include "level/texts/legacy/fitting_sample.h"
#include "level/texts/text_effects.h"
#include "level/time/daily_rewards.h"
#include "level/time/time_away.h"
#include "level/time/timed_chest.h"
#include "level/time/web_date.h"
#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/bounce.h"
#include "physics_hero/actions/charge_dash.h"
#include "physics_hero/actions/homing.h"
#include "physics_hero/actions/hurt.h"
#include "physics_hero/actions/jump.h"
#include "physics_hero/actions/landing_dash.h"
#include "physics_hero/actions/line_dash.h"
#include "physics_hero/actions/regular.h"
#include "physics_hero/camera/camera_control.h"
#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/enemies/enemy_spawner_eternal.h"
#include "physics_hero/hud/ring_counter.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/input/player_move_input.h"
#include "physics_hero/interaction/objects_interaction.h"
#include "physics_hero/interaction/speed_pad_data.h"
#include "physics_hero/interaction/spring_proprieties.h"
#include "physics_hero/motor/player_motor.h"
#include "physics_hero/objects/moving_platform_control.h"
#include "physics_hero/objects/moving_ring.h"
#include "physics_hero/options/load_sound.h"
#include "physics_hero/options/pause_control.h"
#include "physics_hero/progress/check_point_data.h"
#include "physics_hero/progress/level_progress_control.h"
#include "physics_hero/rails/rail.h"
#include "physics_hero/screens/character_select.h"
#include "physics_hero/screens/loading_screen_control.h"
#include "physics_hero/screens/stage_complete_control.h"
#include "physics_hero/screens/stage_select_control.h"
#include "physics_hero/screens/title_screen_control.h"
#include "physics_hero/targets/target_finder.h"
#include "runner/assembly/level_factory.h"
#include "runner/assembly/recycler.h"
#include "runner/cameras/follow_camera.h"
#include "runner/enemies/enemy.h"
#include "runner/enemies/enemy_parts.h"
#include "runner/enemies/legacy/older_enemy.h"
#include "runner/hero/markers.h"
#include "runner/hero/monkey_particles.h"
#include "runner/legacy/older_monkey.h"
#include "runner/opening/boss.h"
#include "runner/opening/tutorials.h"
#include "runner/props/barrel.h"
#include "runner/props/coin.h"
#include "runner/props/track_helpers.h"
#include "runner/props/track_item.h"
#include "runner/scenery/backdrop.h"
#include "runner/scenery/ground.h"
#include "runner/scenery/scrolling_layers.h"

namespace app {
namespace {

void addLevel(platform::Registry& registry) {
    using namespace level;
    registry.add<PrepareScript, StagesParser, MissionManager, LanguageManager, PlaySounds, SoundManager>();
    registry.add<TimeManager, RacunanjeVremena, TimeReward, DailyRewards>();
    registry.add<Manage, SetRandomStarsManager, Ads_control, EnemyHealth, RigPlacer>();
    registry.add<Loading, LoadingScreen, LoadingManager, SaveNotice>();
    registry.add<TextMeshPlugin, TextMeshEffects, FittingSample, VerticalScroll>();
}

void addRoad3d(platform::Registry& registry) {
    using namespace level;
    registry.add<CourseGoal, CourseDiamond, CourseDistance>();
}

void addShop(platform::Registry& registry) {
    using namespace shop;
    registry.add<ShopManagerFull, ShopManager, WatchVideoProperties>();
    registry.add<ObjShop, ObjFreeCoins, ObjPowerUps, ObjCustomizationHats, ObjCustomizationShirts,
                 ObjCustomizationBackPacks, ObjCustomization, ObjLanguages, ObjLeaderboard, ObjSettingsTabs>();
    registry.add<SwipeControlShop, SwipeControlFreeCoins, SwipeControlPowerUps, SwipeControlCustomizationHats,
                 SwipeControlCustomizationShirts, SwipeControlCustomizationBackPacks, SwipeControlCustomization,
                 SwipeControlLanguages, SwipeControlLeaderboard, SwipeControlSettingsTabs>();
}

void addMenus(platform::Registry& registry) {
    using namespace menus;
    registry.add<KameraMovement, AllMapsManageFull, OpeningClouds>();
    registry.add<MainScene, LastScene, ScenaReklama, ScreenEdge>();
    registry.add<MainMenuManage, MainMenuManageFull, MainMenuManager, IslandHolderManager, KameraZoom>();
    registry.add<NivoManager, RotateLogo, RotationInfinity, ButtonsScript, FadeText, ItemIndent>();
}

void addRunner(platform::Registry& registry) {
    using namespace runner;
    registry.add<LevelFactory, UnistiteljEvents, LevelPrefabProperties, SlotProperties, EntityProperties, EnemyPool>();
    registry.add<MonkeyController2D_bekapce, MonkeyController2D_new>();
    registry.add<Ground, Backdrop, ParallaxStrip, ChangeWorldBgd, RunWithSpeed, RunWithSpeed_jednakamera>();
    registry.add<MonkeyController2D, MonkeyParticles, MushroomAnimationEvents, MushroomDogadjaji, ReappearItem>();
    registry.add<CameraFollow2D_new, CameraFollow, BossScript, UbrzanjeTest, TutorialEvents, Lessons>();
    registry
        .add<BabunDogadjaji_new, KillTheBaboon, DestroySpearGorilla, EnemyFeet, BabunAnimationEvents, BabunDogadjaji>();
    registry.add<CollectCoin, CoinVisibility, CoinMagnet, BarrelExplode, BiljkaEvents, TrackItem, ShownNearView>();
    registry.add<CheckGroundUp, FinishEvent, LianaAnimationEvent, FreezeRotation>();
}

void addKelvane(platform::Registry& registry) {
    using namespace kelvane;
    registry.add<GameManager, EventManager, AchievementUI, Loading_kelv, Main, MainMenu, PauseMenu>();
    registry.add<BezierSpline, DualBezierSpline, BezierPath, SplineSensor, BezierSplineCollider,
                 DualBezierSplineCollider, GrindMeshCreator>();
    registry.add<Zandor, SuperZandor, LostRing>();
    registry.add<PlayerAnimation, PlayerEffects, PlayerSound, PlayerVoice>();
    registry.add<CameraManager, CameraTarget, MainCamera>();
    registry.add<Timer, Hud, DravikHud, TamskHud, OmbrantHud, KelvaneDebug, LockOn>();
    registry.add<UpdateTrickButtons, GameplayUI>();
}

/// The set objects, cameras, volumes, water and camera filters of the fast hero's stages.
void addKelvaneStageSettings(platform::Registry& registry) {
    using namespace kelvane;
    addParameterKinds(registry);
    registry.add<ChangeVolumeCamera, CameraCollisionBoard>();
    registry.add<ObjCameraPan, ObjCameraParallel, ObjCameraPoint, ObjCameraVertical, ObjCameraPathParallel>();
}

void addRoller(platform::Registry& registry) {
    using namespace roller;
    registry.add<PlayerMotor, PlayerMoveInput, ActionManager, Action00_Regular, Action01_Jump, Action02_Homing>();
    registry.add<Action03_ChargeDash, Action06_Bounce, Action07_LineDash, Action08_LandingDash>();
    registry.add<Action04_Hurt, Action05_Rail, Rail_Interaction, Rail>();
    registry.add<HomingAttackControl, LineDashControl, BraskCamera, CameraControl, CameraTriggerData>();
    registry
        .add<Objects_Interaction, SpeedPadData, Spring_Proprieties, MovingPlatformControl, MovingRing, HurtControl>();
    registry.add<EnemySpawnerEternal, LevelProgressControl, CheckPointData>();
    registry.add<PauseCotrol, LoadSound, LoadingScreenControl, CheckIfLoaded>();
    registry.add<TitleScreenControl, CharacterSelect, StageSelectControl, StageConpleteControl>();
}

/// What the rolling hero's stages and road rig show besides the hero's own controls.
void addRollerStages(platform::Registry& registry) {
    registry.add<roller::RingCounter>();
}

}  // namespace

platform::Registry behaviours() {
    platform::Registry registry;
    addLevel(registry);
    addRoad3d(registry);
    addShop(registry);
    addMenus(registry);
    addRunner(registry);
    addKelvane(registry);
    addKelvaneStageSettings(registry);
    addRoller(registry);
    addRollerStages(registry);
    registry.add<Showcase, CourseRunner, ChaseCamera, Shuttle>();
    return registry;
}

}  // namespace app
