/*
 * Builds the platform::Registry in which a scene's behaviours are looked up. There is one add
 * function for each area of the game, and behaviours() runs them all on a single registry passed
 * along by reference. The add functions sit in an unnamed namespace, so behaviours() is the only
 * way in, and a group that it does not call registers nothing. A new behaviour needs its header
 * included here and its type named in one of the groups. Most groups open one namespace inside the
 * function body, which keeps the names of different areas from meeting in one scope.
 */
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
#include "kelvane/core/hero/state_gate.h"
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
#include "kelvane/core/stage.h"
#include "kelvane/stage/bosses/gorvath_craft.h"
#include "kelvane/stage/bosses/gorvath_racer.h"
#include "kelvane/stage/bosses/marlune_boss.h"
#include "kelvane/stage/camera/camera_modes.h"
#include "kelvane/stage/camera/change_volume_camera.h"
#include "kelvane/stage/effects/camera_filters.h"
#include "kelvane/stage/effects/tube_trail_renderer.h"
#include "kelvane/stage/effects_small/blink_materials.h"
#include "kelvane/stage/effects_small/lightmaps.h"
#include "kelvane/stage/effects_small/moving_platform.h"
#include "kelvane/stage/effects_small/particle_spiral_effect.h"
#include "kelvane/stage/effects_small/scene_helpers.h"
#include "kelvane/stage/effects_small/stage_props.h"
#include "kelvane/stage/enemies/crelk.h"
#include "kelvane/stage/enemies/enemy_brawler.h"
#include "kelvane/stage/enemies/enemy_pindlop.h"
#include "kelvane/stage/enemies/simple_enemy.h"
#include "kelvane/stage/gates/goal_ring.h"
#include "kelvane/stage/gates/point_marker.h"
#include "kelvane/stage/gimmicks/bomb.h"
#include "kelvane/stage/gimmicks/cannon.h"
#include "kelvane/stage/gimmicks/dash_panel.h"
#include "kelvane/stage/gimmicks/dash_ring.h"
#include "kelvane/stage/gimmicks/flame.h"
#include "kelvane/stage/gimmicks/homing_target.h"
#include "kelvane/stage/gimmicks/jump_board.h"
#include "kelvane/stage/gimmicks/select_cannon.h"
#include "kelvane/stage/gimmicks/spring.h"
#include "kelvane/stage/gimmicks/switch.h"
#include "kelvane/stage/gimmicks/trick_jump.h"
#include "kelvane/stage/hazards/damage_object.h"
#include "kelvane/stage/hazards/enemy_sky_turret.h"
#include "kelvane/stage/hazards/projectiles.h"
#include "kelvane/stage/pickups/items.h"
#include "kelvane/stage/pickups/pickup_effect.h"
#include "kelvane/stage/pickups/ring.h"
#include "kelvane/stage/pickups/ring_chain.h"
#include "kelvane/stage/rides/balloon.h"
#include "kelvane/stage/rides/fan.h"
#include "kelvane/stage/rides/pulley.h"
#include "kelvane/stage/rides/up_reel.h"
#include "kelvane/stage/rides/wire.h"
#include "kelvane/stage/set_objects/parameter_object.h"
#include "kelvane/stage/vehicles/biplane.h"
#include "kelvane/stage/vehicles/rocket.h"
#include "kelvane/stage/vehicles/snowboard_start.h"
#include "kelvane/stage/vehicles/struggle.h"
#include "kelvane/stage/volumes/mode_change.h"
#include "kelvane/stage/volumes/trigger_volumes.h"
#include "kelvane/stage/water/air_countdown.h"
#include "kelvane/stage/water/underwater_manager.h"
#include "kelvane/stage/water/water_body.h"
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
#include "physics_hero/debug/debug_readouts.h"
#include "physics_hero/enemies/enemy_motor.h"
#include "physics_hero/enemies/enemy_spawner.h"
#include "physics_hero/enemies/enemy_spawner_eternal.h"
#include "physics_hero/enemies/tarrix_control.h"
#include "physics_hero/feedback/zandor_effects_control.h"
#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/hud/ring_counter.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/input/player_move_input.h"
#include "physics_hero/interaction/monitor_data.h"
#include "physics_hero/interaction/monitors_interactions.h"
#include "physics_hero/interaction/objects_interaction.h"
#include "physics_hero/interaction/speed_pad_data.h"
#include "physics_hero/interaction/spring_proprieties.h"
#include "physics_hero/interaction/switch_properties.h"
#include "physics_hero/legacy/player_physics.h"
#include "physics_hero/motor/player_motor.h"
#include "physics_hero/objects/following.h"
#include "physics_hero/objects/moving_platform_control.h"
#include "physics_hero/objects/moving_ring.h"
#include "physics_hero/objects/music_changer_script.h"
#include "physics_hero/objects/one_step.h"
#include "physics_hero/objects/ring_spawner_eternal.h"
#include "physics_hero/objects/turning.h"
#include "physics_hero/options/load_sound.h"
#include "physics_hero/options/pause_control.h"
#include "physics_hero/options/quality_settings.h"
#include "physics_hero/progress/check_point_data.h"
#include "physics_hero/progress/level_progress_control.h"
#include "physics_hero/rails/rail.h"
#include "physics_hero/screens/character_select.h"
#include "physics_hero/screens/loading_screen_control.h"
#include "physics_hero/screens/scene_controller.h"
#include "physics_hero/screens/spawn_character.h"
#include "physics_hero/screens/stage_complete_control.h"
#include "physics_hero/screens/stage_select.h"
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

// The using directive makes the names of level visible as if they stood in the global namespace,
// so a type of the same name declared in app would be found first and hide the one meant here. The
// same holds for each group below that opens a namespace: write the prefix if app ever gains such
// a name. CourseGoal, CourseDiamond and CourseDistance are of level too, but addMainRoad adds
// them.
void addLevel(platform::Registry& registry) {
    using namespace level;
    registry.add<PrepareScript, StagesParser, MissionManager, LanguageManager, PlaySounds, SoundManager>();
    registry.add<TimeManager, RacunanjeVremena, TimeReward, DailyRewards>();
    registry.add<Manage, SetRandomStarsManager, Ads_control, EnemyHealth, RigPlacer>();
    // Loading, LoadingScreen and LoadingManager are three types, and addKelvane and addRoller
    // bring Loading_kelv and LoadingScreenControl besides. A scene picks among them by name, so
    // none stands in for another.
    registry.add<Loading, LoadingScreen, LoadingManager, SaveNotice>();
    registry.add<TextMeshPlugin, TextMeshEffects, FittingSample, VerticalScroll>();
}

/// The 3D heroes on the main road: what their courses share, and the fast hero's stage.
void addMainRoad(platform::Registry& registry) {
    // The names are written in full because the line joins two namespaces and the function opens
    // neither. Stage is registered here and not in addKelvane; naming it there as well would
    // register it twice.
    registry.add<level::CourseGoal, level::CourseDiamond, level::CourseDistance, kelvane::Stage>();
}

void addShop(platform::Registry& registry) {
    using namespace shop;
    registry.add<ShopManagerFull, ShopManager, WatchVideoProperties>();
    // This list and the next run in step: each ending after Obj, from Shop to SettingsTabs, comes
    // back after SwipeControl in the same order, ten in each. Keeping that order makes it easy to
    // see when an ending has been added to one list and not to the other.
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
    // MainMenuManage, MainMenuManageFull and MainMenuManager differ by a few letters yet are three
    // classes, and addKelvane adds a MainMenu besides. Compare the whole name with the one in the
    // scene before taking any of them out.
    registry.add<MainMenuManage, MainMenuManageFull, MainMenuManager, IslandHolderManager, KameraZoom>();
    registry.add<NivoManager, RotateLogo, RotationInfinity, ButtonsScript, FadeText, ItemIndent>();
}

void addRunner(platform::Registry& registry) {
    using namespace runner;
    registry.add<LevelFactory, UnistiteljEvents, LevelPrefabProperties, SlotProperties, EntityProperties, EnemyPool>();
    // These two and the MonkeyController2D without a suffix, two calls below, are distinct types
    // registered side by side. A suffix such as _new replaces nothing: a scene can name each of
    // them, and removing one takes the behaviour away from any scene that still names it.
    registry.add<MonkeyController2D_bekapce, MonkeyController2D_new>();
    registry.add<Ground, Backdrop, ParallaxStrip, ChangeWorldBgd, RunWithSpeed, RunWithSpeed_jednakamera>();
    registry.add<MonkeyController2D, MonkeyParticles, MushroomAnimationEvents, MushroomDogadjaji, ReappearItem>();
    registry.add<CameraFollow2D_new, CameraFollow, BossScript, UbrzanjeTest, TutorialEvents, Lessons>();
    // BabunDogadjaji_new opens this list and BabunDogadjaji closes it, with BabunAnimationEvents
    // just before the end. All three are separate types, as are MushroomAnimationEvents and
    // MushroomDogadjaji above.
    registry
        .add<BabunDogadjaji_new, KillTheBaboon, DestroySpearGorilla, EnemyFeet, BabunAnimationEvents, BabunDogadjaji>();
    registry.add<CollectCoin, CoinVisibility, CoinMagnet, BarrelExplode, BiljkaEvents, TrackItem, ShownNearView>();
    registry.add<CheckGroundUp, FinishEvent, LianaAnimationEvent, FreezeRotation>();
}

// The types of kelvane are spread over this group, the five below whose names also begin with
// addKelvane, and addMainRoad, which has Stage. Search all seven before adding a type of that
// namespace, since the namespace alone does not tell which group holds it.
void addKelvane(platform::Registry& registry) {
    using namespace kelvane;
    registry.add<GameManager, EventManager, AchievementUI, Loading_kelv, Main, MainMenu, PauseMenu>();
    registry.add<BezierSpline, DualBezierSpline, BezierPath, SplineSensor, BezierSplineCollider,
                 DualBezierSplineCollider, GrindMeshCreator>();
    // LostRing is not the RingLost that addKelvaneStageObjects registers: the words are swapped
    // and the types are two. Mixing them up still compiles, but leaves one registered twice and
    // the other not at all.
    registry.add<Zandor, SuperZandor, LostRing>();
    registry.add<PlayerAnimation, PlayerEffects, PlayerSound, PlayerVoice>();
    registry.add<CameraManager, CameraTarget, MainCamera>();
    registry.add<Timer, Hud, DravikHud, TamskHud, OmbrantHud, KelvaneDebug, LockOn>();
    registry.add<UpdateTrickButtons, GameplayUI>();
}

/// The gate that shows the fast hero's states that no stage object installs.
void addKelvaneStates(platform::Registry& registry) {
    registry.add<kelvane::StateGate>();
}

/// The launchers, cannons, rides, vehicles, trick ramp, rings, gates, switches, flames and bombs of the fast hero's
/// stages.
void addKelvaneStageObjects(platform::Registry& registry) {
    using namespace kelvane;
    registry.add<Spring, AirSpring, SpringFake, WideSpring, DashRing, RainbowRing, DashPanel, GrindDashPanel>();
    registry.add<JumpBoard, JumpBoard3D, JumpPole, Cannon, SelectCanon, ComboTrickJump>();
    registry.add<Pulley, UpReel, Balloon, Fan, Wire, Rocket, Biplane, SnowBoardStart>();
    // The start and the end of a struggle are separate types, as are the start and the finish of
    // an autorun in addKelvaneStageSettings. Dropping one of a pair would let a scene name where
    // such a stretch begins but not where it ends.
    registry.add<StruggleStartCollision, StruggleEndCollision>();
    registry.add<Ring, SuperRing, RedMedal, RingLost, RingChain, RingLineDashChain, PickupEffect>();
    registry.add<GoalRing, PointMarker, Switch, Flame, Bomb>();
}

/// The set objects, cameras, volumes, water and camera filters of the fast hero's stages.
void addKelvaneStageSettings(platform::Registry& registry) {
    using namespace kelvane;
    // Hands over the registry itself instead of naming types, so what this function adds does not
    // show in the list. It is the one step in these groups that works this way; look inside it as
    // well when searching for where a set object is registered.
    addParameterKinds(registry);
    registry.add<ChangeVolumeCamera, CameraCollisionBoard>();
    registry.add<ObjCameraPan, ObjCameraParallel, ObjCameraPoint, ObjCameraVertical, ObjCameraPathParallel>();
    registry.add<AutorunStartCollision, AutorunFinishCollision, ChangePathCollision, EventCollision, FallDeadCollision,
                 JumpCollision, NavigationCollision, StumbleCollision>();
    registry.add<ChangeMode_3Dto2D, ChangeMode_3DtoDash, ChangeMode_3DtoForward>();
    // The water types are not all in this call: UnderwaterEffect is in the next one, among the
    // camera filters. Check both when changing what an underwater scene can name.
    registry.add<UnderwaterManager, EnableUnderwater, UnderwaterBubble, WaterSurface, BreathBubble, UnderwaterLevel,
                 WaterSplash, AirCountdown>();
    registry.add<LayerBlend, UnderwaterEffect, RadialBlur, EnableRadialBlur, TubeTrailRenderer>();
}

/// The robots, hazards, projectiles, bosses and small props of the fast hero's stages.
void addKelvaneFoes(platform::Registry& registry) {
    using namespace kelvane;
    // A robot's animation, sound and effects are types of their own, and their number varies:
    // EnemyBrawler has two such companions here, EnemyPindlop one and Crelk three. A new robot
    // therefore adds as many names as it has classes of this kind, not just its own.
    registry.add<EnemyBrawler, EnemyBrawlerAnimation, EnemyBrawlerAudio, GorvathFighterHand>();
    registry.add<EnemyPindlop, EnemyPindlopAnimation, Pindlop, EnemyPindlopLite>();
    registry.add<Crelk, CrelkAnimation, CrelkAudio, CrelkEffect, Darter>();
    // EnemyCrelkLite is in this call and not beside Crelk, while EnemyPindlopLite stands with the
    // other Pindlop types above. The Lite forms thus have no call of their own to search.
    registry.add<SimpleEnemy, EnemyStrabbLite, EnemyCrelkLite, EnemyRobot, EnemyFlenno, EnemyZumbraLite, EnemyBeetle,
                 Rotor>();
    // Projectiles are split by owner: PindlopMissile is listed here with the general shots, but
    // GorvathMissile is in the next call with the bosses.
    registry.add<DamageObject, DamageFromParticle, DirectionalThorn, GrindThorn, Shot, PindlopMissile, Bullet,
                 EnemySkyTurret>();
    registry.add<BossTrigger, GorvathCraft, GorvathRacer, GorvathMissile, MarluneBoss>();
    registry.add<MovingPlatform, MakeParent, PanelLights, PhysicsBreakable, BlinkMaterials, BillboardMesh,
                 CutsceneTrigger, TimeCycle, ParticleSpiralEffect>();
    registry
        .add<CornerAnchor, AddExplosionForce, DestroyOnEnable, PlayParticleOnAnimationEvent, PlayRandomSoundOnAwake,
             RotateObject, SetAnimationSpeed, PlaySoundOnTriggerEnter, ScaleObject, SceneObjectPlacer, OpeningStage>();
}

// HomingTarget comes from a header in the gimmicks folder, yet it is registered here beside the
// lightmap types and not in addKelvaneStageObjects. Keep it in one of the two groups only.
void addKelvaneStageDressing(platform::Registry& registry) {
    registry.add<kelvane::LightmapLoader, kelvane::LightmapInfo, kelvane::HomingTarget>();
}

// RingCounter is of roller too, but addRollerStages adds it. The names are C++ types and not
// strings, so each has to match its class declaration letter for letter, as with PauseCotrol,
// Qualitysettings or Spring_Proprieties; any other spelling stops the build.
void addRoller(platform::Registry& registry) {
    using namespace roller;
    // The action numbers run from 00 to 08 without a gap, though not in one call: 00 to 02 are
    // here, 03 and 06 to 08 in the next, and 04 and 05 in the one after, beside the rail types.
    // Look through all three before choosing the number of a new action.
    registry.add<PlayerMotor, PlayerMoveInput, ActionManager, Action00_Regular, Action01_Jump, Action02_Homing>();
    registry.add<Action03_ChargeDash, Action06_Bounce, Action07_LineDash, Action08_LandingDash>();
    registry.add<Action04_Hurt, Action05_Rail, Rail_Interaction, Rail>();
    registry.add<HomingAttackControl, LineDashControl, BraskCamera, CameraControl, CameraTriggerData>();
    registry
        .add<Objects_Interaction, SpeedPadData, Spring_Proprieties, MovingPlatformControl, MovingRing, HurtControl>();
    // The prefix on EnemySpawner makes the compiler look in roller alone. A bare name would be
    // searched for in app and the global namespace as well, where another EnemySpawner would hide
    // this one or make the name ambiguous.
    registry.add<EnemySpawnerEternal, roller::EnemySpawner, EnemyMotor, TarrixControl, FlameControl, PellickControl>();
    registry.add<LevelProgressControl, CheckPointData>();
    registry.add<Monitors_Interactions, MonitorData, RingGiverControl, ShieldGiverControl, Switch_Properties>();
    registry.add<ZandorSoundsControl>();
    registry.add<RingSpawnerEternal, RotateRing, RotateTowardsPlayer, SetPosition, SkinPosition>();
    registry.add<MusicChangerScript, UVScroll, AutoDestroyParticle, DeactivateOnStart, SplineCreator>();
    registry.add<PauseCotrol, LoadSound, LoadingScreenControl, CheckIfLoaded>();
    registry.add<TitleScreenControl, CharacterSelect, StageSelectControl, StageConpleteControl>();
    registry.add<SpawnCharacter, SceneController, DebugLoadStage, StageSelect>();
    registry.add<Qualitysettings, SelectAtTheStart, SelectAtTheStartSlider>();
    registry.add<ZandorEffectsControl, LandingSound, PlayerSkin, PlayerPhysics, PlayerSpherePhysics>();
    // No preprocessor test or option guards the debug types, so they are registered in every build
    // and a scene can name them there. The same goes for DebugLoadStage above.
    registry.add<DebugUI, AnalogDebug, AngleTest, TestDebug, DebugTest, DissolveOverTime, Rep, SetFrameRate>();
}

/// What the rolling hero's stages and road rig show besides the hero's own controls.
void addRollerStages(platform::Registry& registry) {
    registry.add<roller::RingCounter>();
}

}  // namespace

// Each call fills a fresh registry and returns it by value, so the caller owns the result; main()
// passes it straight to platform::Game. The calls below set the order of registration, not the
// order of the definitions above: addKelvaneStageSettings runs before addKelvaneStageObjects
// although it is defined after it.
platform::Registry behaviours() {
    platform::Registry registry;
    addLevel(registry);
    addMainRoad(registry);
    addShop(registry);
    addMenus(registry);
    addRunner(registry);
    addKelvane(registry);
    addKelvaneStates(registry);
    addKelvaneStageSettings(registry);
    addKelvaneStageObjects(registry);
    addKelvaneFoes(registry);
    addKelvaneStageDressing(registry);
    addRoller(registry);
    addRollerStages(registry);
    // These four are found in app, the namespace that encloses this function, so they need neither
    // a prefix nor a using directive.
    registry.add<Showcase, CourseRunner, ChaseCamera, Shuttle>();
    return registry;
}

}  // namespace app
