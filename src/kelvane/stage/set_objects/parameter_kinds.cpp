/*
 * Holds a table of set object kinds that are described by data alone, and registers one type for
 * each row. A row gives a kind's name, its field lists as text and, for some, a box measured by
 * named fields. Rows put shared blocks together with text of their own, the general block first
 * and the kind's own values after it, so a name may occur twice in a row: BeachFloorC takes
 * `OnFloorTime=3` from the floor block and then states 2. `addParameterKinds` turns the rows into
 * registered types, and `parameterKinds` hands out the same table.
 */
#include <utility>

#include "kelvane/stage/set_objects/parameter_object.h"

namespace kelvane {
namespace {

// Blocks of fields that several kinds share, with their common initial values.

/// An appearing, shaking, falling or moving floor piece.
constexpr std::string_view kFloor =
    "AddRange, Amplitude=1, AppearStopTime=0.5, AppearTime=0.5, Cycle=1, DisappearStopTime=0.5, DisappearTime=1, "
    "Gravity=45, ?IsDamage=1, ?IsEffect, ?IsMessageON, ?IsReverse, ?IsWallJump, Length=5, MoveType, OnFloorTime=3, "
    "OnShakeTime, PathReverseTime=2, PathSpeed=1, Phase, PressDirection, ResetTime=5";
// Follows `kFloor` in the SnowFloor rows and restates three of its names: `MoveType` and
// `OnShakeTime`, which have no value there, and `OnFloorTime`, which goes from 3 to 0.500001. It
// adds no field of its own, so it has no use without `kFloor` before it. Snow_Door uses neither
// block and is edited in its own row.
constexpr std::string_view kSnowFloor = "MoveType=3, OnFloorTime=0.500001, OnShakeTime=0.1";

/// The floor that a stage strings along a rail.
constexpr std::string_view kGeneralFloor =
    "Amplitude, AttachOffsetX, AttachOffsetY, AttachOffsetZ, BeginEdge, Cycle, FallPointIndex=-1, FallPointTime=-0.1, "
    "FallTime, FloorSize, FloorType, ForceGrid, Gravity=45, InitOffset, ?IsBreakable, ?IsEnableFall, ?IsMessageON, "
    "?IsRelativePosition=1, ?IsReverse, ?IsWallJump, @LightFieldOffset, ModelInterval=3, ModelNum=1, MoveType, "
    "MoveTypeGeneral, MoveVel=5, OnFloorTime, Phase, RailDir, Ratio, ResetTime=10, ?StartByNotify, ?UsePointFloor, "
    "?UseStartSE, ?VisibleRail=1, WaitShakeTime=-0.1";

/// How an enemy notices the hero.
constexpr std::string_view kEnemySearch =
    "ActionRange, AttackRange, ?IsAimTarget, ?IsArrivalEffect, ?IsDamageFromOnlyPlayer, ?IsPlayFindMotion=1, @Target";
// Stands second in the EnemyTrooper rows, after `kEnemySearch`, with which it has no name in
// common. Only the two `fall` fields have a value here; a kind that needs another one states it
// later in its row, as the gun kinds do for `WaitTime`. Names mix upper and lower case at the
// start and are data, so keep their spelling.
constexpr std::string_view kTrooper =
    "AttackMoveSpeed, ChargeTime, MoveSearchTime, MoveSpeed, SearchType, WaitTime, @WayPointA, @WayPointB, "
    "fallGravRate=1, fallSpeed=5, ?isAttackMove, ?isFallDown";
// Has to come after both `kEnemySearch` and `kTrooper`, since it restates a name from each:
// `IsPlayFindMotion` goes from 1 to 0, and `WaitTime` gets 3. The bullet fields are new. Only
// EnemyTrooperGun2D uses the block; EnemyTrooperGun3D writes the same four names in its own row
// with other values, so a field added here has to be added there too if both are to have it.
constexpr std::string_view kTrooperGun = "BulletNum=1, BulletSpeed=20, ?IsPlayFindMotion=0, WaitTime=3";

// Shared by the EnemySparker and EnemyRotor rows, which do without `kEnemySearch`. EnemyRotor2D
// restates `RebirthTime` as 3 instead of 5. The way points also occur in `kTrooper`, but no row
// uses both blocks. The foeSparker and foeRotor rows take `kAttackingFoe` instead, so a change
// here does not reach them.
constexpr std::string_view kAppearAndRebirth =
    "AppearPattern, @AppearPoint, AppearTime=3, ?IsLookPlayer=1, MovePattern, MoveVel=0.5, RebirthPattern, "
    "@RebirthPoint, RebirthTime=5, @WayPointA, @WayPointB";
// Completes the two EnemySparker rows after `kAppearAndRebirth`. The blocks have no name in
// common, so their order does not matter, and no field here states a value.
constexpr std::string_view kSparker = "ElecTime_Exec, ElecTime_Interval, ElecTime_Pre, ?IsWaitElec";

// The whole field list of the foe rows that use it, so a field added here reaches each of them at
// once. The pursuers and the bomb have lists of their own. The mark `?` stands before names that
// act as flags: where a list gives one a value, it is 0 or 1.
constexpr std::string_view kAttackingFoe = "?OnlyPlayerAttack, ?PlayAppearEffect";

// The start of the ObjCamera rows in the camera section; several of them restate `IsCollision` as
// 1 afterwards. ObjCameraObjectLook and ObjCameraTube, further down the table, write these four
// names out themselves, and ChangeCamera2D_Begin has only `IsCameraView` of them, so a change here
// has to be repeated in those rows if it is meant for them.
constexpr std::string_view kCamera = "Ease_Time_Enter, Ease_Time_Leave, ?IsCameraView, ?IsCollision";
// Holds what ChangeCamera2D_Begin and ObjCamera2D have in common, down to the values. Fields that
// both have with different values stay in the rows: `Distance`, for one, is 20 in the first and 15
// in the second.
constexpr std::string_view kSideViewCamera =
    "?IsBaseSpacePlayer=1, ?IsPositionBasePlayer=1, Target_Front_Offset_Bias=1.8, Target_Front_Offset_Max=4, "
    "Target_Front_Offset_Speed_Scale=0.1, Target_Up_Offset=2";

// The mark `$` stands before names whose values are text, as in `$CueName=se_waterfall` of the
// SoundLine row. Cue and file have no value here; SoundLine and SoundPoint restate them, while the
// three ObjSound and ObjBaseSound rows leave them open. Reach is not part of the block: line kinds
// add `Radius`, point kinds add `InsideRadius` as well.
constexpr std::string_view kSound = "BaseVolume=1, $CueName, $FileName, IntervalTime=5, ?IsRegularly";
// Adds the fields only. A row gets a box through its third member, and no row that uses this block
// has one; the rows with a box write their extents out instead. SetParticleVolume and
// ChangeLightScatteringVolume restate the three extents with values, whereas Vorlip and the two
// foeSkyPursuer volumes leave them as they are here.
constexpr std::string_view kVolume = "Collision_Height, Collision_Length, Collision_Width, DefaultStatus, Shape_Type";

// Used by ThornSpring and the two SpringClassic kinds, each of which states its own `FirstSpeed`
// and `KeepVelocityDistance` later in its row: 25 and 5, 20 and 6, 17 and 0. The value that counts
// for all three from here is the 0.25 of `OutOfControl`, so changing it changes every one of them.
constexpr std::string_view kSpring =
    "DebugShotTimeLength=2, FirstSpeed, ?IsChangeCameraWhenPathChange, ?IsPathChange, ?IsStartVelocityConstant=1, "
    "?IsWallWalk, ?IsYawUpdate, KeepVelocityDistance, OutOfControl=0.25";
// Extends `kSpring` in the two SpringClassic rows and repeats none of its names.
// SpringClassicYellow goes on to restate `IsSideSet` as 1 and `MotionType` as 3. The mark comes
// before the whole name, so a field with the `m_` prefix is written `?m_IsStopBoost`, not
// `m_?IsStopBoost`.
constexpr std::string_view kClassicSpring =
    "AimDirection, ?IsBreak, ?IsHomingAttackEnable, ?IsSideSet, MotionType, TreasureSearchHideType, "
    "?m_IsConstantFrame, ?m_IsConstantPosition=1, ?m_IsMonkeyHunting, ?m_IsStopBoost, ?m_IsTo3D, @m_MonkeyTarget";

// Four events and four timers, paired by their number. EventSetter places the block between its
// own texts and restates `Event0` as 7 after it, which is why that text has to stay last.
// StompingSwitch names the single pair it needs in its own row.
constexpr std::string_view kEvents = "Event0, Event1, Event2, Event3, Timer0, Timer1, Timer2, Timer3";

/// The hint character's lines, in each language.
constexpr std::string_view kPimbelLines =
    "?Comment, PageNum=1, ?UseVoiceTime=1, LineTime0=10, LineTime1=10, LineTime2=10, LineTime3=10, LineTime4=10, "
    "?CommentE, PageNumE=1, ?UseVoiceTimeE=1, LineTime0E=10, LineTime1E=10, LineTime2E=10, LineTime3E=10, "
    "LineTime4E=10, ?CommentF, PageNumF=1, ?UseVoiceTimeF=1, LineTime0F=10, LineTime1F=10, LineTime2F=10, "
    "LineTime3F=10, LineTime4F=10, ?CommentG, PageNumG=1, ?UseVoiceTimeG=1, LineTime0G=10, LineTime1G=10, "
    "LineTime2G=10, LineTime3G=10, LineTime4G=10, ?CommentI, PageNumI=1, ?UseVoiceTimeI=1, LineTime0I=10, "
    "LineTime1I=10, LineTime2I=10, LineTime3I=10, LineTime4I=10, ?CommentS, PageNumS=1, ?UseVoiceTimeS=1, "
    "LineTime0S=10, LineTime1S=10, LineTime2S=10, LineTime3S=10, LineTime4S=10";

// Two emitters with the same field names, told apart by the digit at the end; a field added for
// one needs its twin with the other digit. Only the first has `USE` and `USESE` set to 1.
// `Trigger` and `TriggerType` carry no digit and serve the block as a whole. The compiler joins
// the quoted pieces into one text, so each piece but the last must end in a comma and a space, or
// two entries run together. SetParticle spells its fields differently and shares nothing with this
// block.
constexpr std::string_view kParticleEmitters =
    "$EFFECTNAME1=fx_waterfall, EFFECT_SCALE1=1, EFFECT_SCALE_TYPE1, EFFECT_SCALE_X1=1, EFFECT_SCALE_Y1=1, "
    "EFFECT_SCALE_Z1=1, EFF_COL_SCALE_A1=1, EFF_COL_SCALE_B1=1, EFF_COL_SCALE_G1=1, EFF_COL_SCALE_R1=1, EMITTER1=2, "
    "@EMITTER_POS1, ?NO_STOP_EVENT1=1, ?ONLY_ONCE1=1, $SENAME1=se_splash, ?USE1=1, ?USESE1=1, "
    "$EFFECTNAME2=dummy_effect, EFFECT_SCALE2=1, EFFECT_SCALE_TYPE2, EFFECT_SCALE_X2=1, EFFECT_SCALE_Y2=1, "
    "EFFECT_SCALE_Z2=1, EFF_COL_SCALE_A2=1, EFF_COL_SCALE_B2=1, EFF_COL_SCALE_G2=1, EFF_COL_SCALE_R2=1, EMITTER2, "
    "@EMITTER_POS2, ?NO_STOP_EVENT2=1, ?ONLY_ONCE2, $SENAME2=se_ring, ?USE2, ?USESE2, #Trigger, TriggerType";

using Fit = SetObjectKind::Box::Fit;
// Names the fields that give the box its width, height and length, in that order. They are plain
// text that the compiler does not compare with the row, so a row that uses this box must list all
// three under exactly these names. EventPathHolding uses the same names with `Fit::Scale` and so
// writes its box out, as do the two kinds that measure by `Width`, `Height` and `Depth`.
constexpr SetObjectKind::Box kSizedBox{Fit::Size, "Collision_Width", "Collision_Height", "Collision_Length"};
// For rows that list a width and a height but no `Collision_Length`, such as CameraOffsetReset
// with 24 by 22. A kind that gains a length field belongs with `kSizedBox` instead.
constexpr SetObjectKind::Box kWall{Fit::Size, "Collision_Width", "Collision_Height", ""};

/// Every parameter-only kind, by stage area. Where the set data names no fields for a kind, it carries the few that
/// its role needs.
constexpr SetObjectKind kKinds[] = {
    // Floors, platforms and doors.
    {"BeachFallFloor", {kFloor, "MoveType=3, OnFloorTime=2, ResetTime=10"}},
    {"BeachFloorA", {kFloor}},
    {"BeachFloorB", {kFloor}},
    {"BeachFloorC", {kFloor, "OnFloorTime=2, ResetTime=20"}},
    {"BeachMoveFloorA", {kFloor, "MoveType=3, OnFloorTime=1, ResetTime=20"}},
    {"BeachMoveFloorB", {kFloor, "Amplitude=10.1, Cycle=0.1, MoveType=2"}},
    {"Beach_Door", {kFloor, "DisappearTime=0.5, ?IsEffect=1, ?IsMessageON=1, MoveType=6, PressDirection=1"}},
    {"Beach_MotionDoor", {"Collision_Height=6, Collision_Width=8, ?IsMessageON=1, MoveTime=1, OpenHeight=6"}},
    {"Beach_UpFloor", {"Amplitude=4, Cycle=2, OnFloorTime=1, Phase, UpSpeed=5"}},
    {"Beach_BreakBridge", {"BreakDelay=0.5, ?IsEffect=1, Length=20, ResetTime=10"}},
    {"Beach_Buoy", {"Amplitude=0.3, Cycle=3, SinkDepth=0.5"}},
    {"SnowFloorA", {kFloor, kSnowFloor}},
    {"SnowFloorB0", {kFloor, kSnowFloor}},
    {"SnowFloorB1", {kFloor, kSnowFloor}},
    {"SnowFloorB2", {kFloor, kSnowFloor}},
    {"SnowFloorB3", {kFloor, kSnowFloor}},
    {"SnowFloorB4", {kFloor, kSnowFloor}},
    {"SnowFloorB5", {kFloor, kSnowFloor}},
    {"SnowFloorB6", {kFloor, kSnowFloor}},
    {"SnowFloorB7", {kFloor, kSnowFloor}},
    {"Snow_Door", {"DisappearTime=0.5, ?IsEffect=1, ?IsMessageON=1, MoveType=6, PressDirection=1"}},
    {"FixedFloor", {"FloorSize=1, ?IsWallJump, @LightFieldOffset, ModelNum=1"}},
    {"GeneralFloor", {kGeneralFloor, "Amplitude=1, Cycle=1, FloorSize=1, OnFloorTime=5, ?UsePointFloor=1"}},
    {"GeneralFloorCustom", {kGeneralFloor, "Amplitude=2, Cycle=0.2, FloorType=2, OnFloorTime=1.5"}},
    {"OnewayFloor", {"Collision_Length=6, Collision_Width=6, ?IsReverse"}},
    {"WallJumpBlock", {"Collision_Height=10, Collision_Width=4, ?IsEnableFromBack=1, ?IsEnableFromFront=1"}},
    {"IronPole2D", {"?For2D=1, Length=8"}},
    {"FishPlatform", {"Amplitude=2, Cycle=4, Phase, SwimSpeed=3"}},

    // Hazards.
    {"Beach_FallPillar", {"FallTime=1, Gravity=45, ?IsDamage=1, ResetTime=10, WaitShakeTime=0.5"}},
    {"Beach_FlashFlood", {"Collision_Height=20, Collision_Length=60, Collision_Width=30, FlowSpeed=25, StartDelay"}},
    {"Beach_Guillotine", {"Cycle=2, DownTime=0.3, Phase, StopTime=1, UpTime=1"}},
    {"Beach_PressThorn", {"Cycle=3, Phase, PressTime=0.25, ReturnTime=1, StopTime=1"}},
    {"Beach_PressThornHalf", {"Cycle=3, Phase, PressTime=0.25, ReturnTime=1, StopTime=1"}},
    {"Beach_ThornBar", {"Length=6, Phase, RotateSpeed=90"}},
    {"Beach_ThornPillar", {"Cycle=2, Height=4, Phase, StopTime=1"}},
    {"Beach_WaterColumn", {"Cycle=4, Height=12, Phase, UpTime=1"}},
    {"Snow_IcePillar", {"FallTime=1, Gravity=45, ResetTime=10, WaitShakeTime=0.5"}},
    {"Snow_ThornBall", {"Amplitude=3, Cycle=2, MoveType, Phase"}},
    {"Icicle", {"FallDistance=20, Gravity=45, ?IsReset, ResetTime=5"}},
    {"MovingThorn", {"Amplitude=3, Cycle=2, MoveType, Phase, @WayPointA, @WayPointB"}},
    {"ThornBall", {}},
    {"ThornSpring",
     {kSpring,
      "FirstSpeed=25, KeepVelocityDistance=5, DownThornTime=1, UpThornTime=2, Phase, "
      "?IsChangeCameraWhenPathChange=1"}},
    {"FallSignalFV", {"Collision_Height=10, Collision_Width=10, Distance=30"}},
    {"FallSignalSV", {"Collision_Height=10, Collision_Width=10, Distance=30"}},

    // Launchers and rides.
    {"ClassicDashPanel",
     {"?IsChangeCameraWhenChangePath, ?IsChangePath, ?IsConstantStartVelocity=1, ?IsInvisible, ?IsTo3D, "
      "?IsUseDelayCamera=1, OutOfControl=0.25, Speed=35, SpeedMax=60, SpeedMin=30"}},
    {"ClassicJumpBoard",
     {"ClassicJumpAngleOnBoost=60, ClassicJumpAngleOnNormal=60, ImpulseSpeedOnBoost=41, ImpulseSpeedOnNormal=41, "
      "?IsTo3D, OutOfControl=2, m_ClassicSpinThreshold=30"}},
    {"SpringClassic", {kSpring, kClassicSpring, "FirstSpeed=20, KeepVelocityDistance=6"}},
    {"SpringClassicYellow",
     {kSpring, kClassicSpring, "FirstSpeed=17, KeepVelocityDistance=0, ?IsSideSet=1, MotionType=3"}},
    {"JumpSelector",
     {"DownShotForce=10, DownShotOutOfControl=0.3, FrontJumpForce=25, FrontJumpOutOfControl=0.3, InputTime=1, "
      "?IsDownShot, ?IsPathChange, ?IsQuestion, SuccessButton=2, UpJumpForce=21, UpJumpOutOfControl, UpJumpPitch"}},
    {"TrickJumper",
     {"FirstOutOfControl=1.5, FirstPitch=50.0999, FirstSpeed=60.0997, ?IsSideView, SecondOutOfControl=1, "
      "SecondPitch=52.0999, SecondSpeed=55.0998, TrickCount1=5, TrickCount2, TrickCount3, TrickTime1=5, TrickTime2, "
      "TrickTime3, m_Difficulty=1, m_Score=3000"}},
    {"ReactionPlate",
     {"?IsChangeCameraWhenPathChange=1, ?IsPathChange, MainAcceptingTime=1.1, PreAcceptingTime=0.5, #Target, Type, "
      "m_Difficulty=1, m_FailOutOfControlTime=3, m_JumpMaxVelocity, m_JumpMinVelocity, m_Score=1000"}},
    {"Bobsleigh", {}},
    {"BobsleighEndCollision", {"Collision_Height=10, Collision_Width=20"}},
    {"Whale",
     {"AppearType=1, HeadUpAfterZandorJump=2, ?IsEnterFromTail, JumpKeepVelocity=1, JumpOutOfControl=1, JumpPitch, "
      "JumpSpeed=100, JumpYaw, LeapDelay=0.25, LeapHeight=130, LeapSpeed=80, SwimUpDistance=50"}},
    {"Penguin", {"?IsPathChange, MoveSpeed=30, OutOfControl=1"}},
    {"Vorlip", {kVolume, "Speed=20"}},
    {"WarpPoint", {}},

    // Items.
    {"ClassicItemBox", {"?IsBreak, ItemType"}},
    {"Item", {"?IsRespawn, ItemType, RespawnTime=20"}},
    {"ItemBox", {}},
    {"ItemArtBook", {"MediaIndex=9"}},
    {"ItemRecordA", {"MediaIndex=7"}},
    {"ItemVideoTape", {"MediaIndex=9"}},
    {"MedalSilver", {"?IsHidden, MedalID"}},
    {"MedalGold", {"?IsHidden, MedalID"}},
    {"BeachFlagA", {}},
    {"BeachFlagB", {}},
    {"BeachFlagC", {}},
    {"BeachFlagD", {}},
    {"GoalSignboard",
     {"DefaultPreGoalCameraFovy=30, DefaultPreGoalCameraOffsetPositionX=0, DefaultPreGoalCameraOffsetPositionY=3, "
      "DefaultPreGoalCameraOffsetPositionZ=15, DefaultPreGoalCameraOffsetTargetX=0, "
      "DefaultPreGoalCameraOffsetTargetY=2, "
      "DefaultPreGoalCameraOffsetTargetZ=0, ?IsCustomPreGoalCameraParam, ?IsMessageOn, ?IsPopCameraAll=1, "
      "?IsUsePreGoalCameraParam=1, OverrideDiffuse=1, PreGoalCameraCollisionSizeX=4.2, PreGoalCameraCollisionSizeY=32, "
      "PreGoalCameraCollisionSizeZ=3, ResultDegree, @ResultPosition"}},

    // Enemies.
    {"EnemyFlenno2D", {kEnemySearch}},
    {"EnemyZumbra2D", {kEnemySearch}},
    {"EnemyZumbra3D", {kEnemySearch}},
    {"EnemyPursuerManager",
     {"#AirShipID, m_AttackSpanTime=0.5, ?m_UpVectorByPath=1, m_WavingVelocity=180, m_FlyHeight=4, m_NumChasers=3, "
      "m_NumSubChasers"}},
    {"EnemyBrawler3D", {kEnemySearch, "MoveSpeed=3, @WayPointA, @WayPointB"}},
    {"EnemyBrawlerSword3D", {kEnemySearch}},
    {"EnemyMortar3D", {kEnemySearch}},
    {"EnemyPindlop2D", {kEnemySearch}},
    {"EnemyPindlop3D", {kEnemySearch}},
    {"EnemyCrelk2D", {kEnemySearch}},
    {"EnemyCrelk3D", {kEnemySearch}},
    {"EnemyTrooper2D", {kEnemySearch, kTrooper}},
    {"EnemyTrooperGun2D", {kEnemySearch, kTrooper, kTrooperGun}},
    {"EnemyTrooperGun3D",
     {kEnemySearch, kTrooper, "BulletNum=5, BulletSpeed=3.19996, ?IsPlayFindMotion=0, WaitTime=0.1"}},
    {"EnemyTrooperLance2D", {kEnemySearch, kTrooper}},
    {"EnemyTrooperPla2D", {kEnemySearch, kTrooper}},
    {"EnemySparker", {kAppearAndRebirth, kSparker}},
    {"EnemySparker2D", {kAppearAndRebirth, kSparker}},
    {"EnemyRotor", {kAppearAndRebirth}},
    {"EnemyRotor2D", {kAppearAndRebirth, "RebirthTime=3"}},
    {"foeSkyTurretGold", {kAttackingFoe}},
    {"foeSkyTurretNormal", {kAttackingFoe}},
    {"foeSkyPursuer", {"#ChaserManagerID, Speed=40"}},
    {"foeSkyPursuerCollisinForceAttack", {kVolume}},
    {"foeSkyPursuerReloadChaserCollision", {kVolume}},
    {"foeBigPursuer",
     {"AppearSpeed=20, AppearType, AttackRatioLaser=0.7, AttackRatioShockwave=0.3, AttackTimeAdd, "
      "AttackTimeMultiply=0.6, CameraAppearLengthToZandor=15, ChangeCameraEnterTime=0.5, ChangeCameraLeaveTime=0.5, "
      "ChaseDistance=20, ChaseSpeedScaleFasterThanZandor=5, ChaseSpeedScaleSlowerThanZandor=10, EnterBoostScale=80, "
      "FinishCameraKeepTime=0.5, ?IsVisibleDefault=1, LaserCount=1, LaserImpulseTangent=20, LaserImpulseY=15, "
      "LaserPreShotTime=0.75, LaserShiftScale=0.2, LaserSpeed=1, LaserTime=2, LeaveBoostScale=40, LeaveType=1, "
      "LifePoint=6, MaximumSpeed=80, MinimumSpeed=40, PunchImpulseTangent=35, PunchImpulseY=15, "
      "ShockwaveImpulseTangent=20, ShockwaveImpulseY=15, ShockwaveSpeed=70, ZandorAutoRunSpeed=40, "
      "WaitTimeAfterPunch=1"}},
    {"foeBigPursuerBomb", {"ExplodeRadius=3, Gravity=20, LifeTime=5"}},
    {"foeFrost", {kAttackingFoe}},
    {"foeBrawler", {kAttackingFoe}},
    {"foeBrawlerGun", {kAttackingFoe}},
    {"foeBrawlerShield", {kAttackingFoe}},
    {"foeBrawlerSword", {kAttackingFoe}},
    {"foeFire", {kAttackingFoe}},
    {"foeGroundTurret", {kAttackingFoe}},
    {"foeSnare", {kAttackingFoe}},
    {"foeSparker", {kAttackingFoe}},
    {"foeRotor", {kAttackingFoe}},
    {"foeShockOrb", {kAttackingFoe}},

    // Cameras.
    {"ChangeCamera2D_Begin",
     {kSideViewCamera,
      "BaseSpacePathPosition=166.925, Collision_Height=10, Collision_Width=10, Distance=20, "
      "Ease_Time=0.5, ID=1, ?IsCameraView=1, Rotation_Y=0, Rotation_Z=-0.1314"}},
    {"ObjCamera2D",
     {kCamera, kSideViewCamera,
      "BaseSpacePathPosition=109.711, Distance=15, Fovy=45, Rotation_Y=-0.4, Rotation_Z=-0.3"}},
    {"ObjCameraBlend", {kCamera, "BlendSpeed=3.5, TargetOffset_Front=-3, ?IsCollision=1"}},
    {"ObjCameraFix", {kCamera, "Fovy=30.0002, ?IsControllable=1"}},
    {"ObjCameraNormal", {kCamera, "VerticalOffsetForZandor=1.7, m_ParamDistance=8, m_ParamFovy=45, ?IsCollision=1"}},
    {"ObjCameraPanVertical", {kCamera, "CameraPositionMode=1, Distance=12, Fovy=45, Radius=1"}},
    {"ObjCameraPathTarget",
     {kCamera,
      "EyePathType=1, EyeSpeed=4, Fovy=45, OffsetOnEyePath=3.1, PanAndTangentBlend=0.3, PathID, "
      "TargetOffset_Up=-0.5, ?IsCollision=1"}},

    // Sound, light and effects.
    {"ObjBaseSound", {kSound}},
    {"ObjSoundLine", {kSound, "Radius=16"}},
    {"ObjSoundPoint", {kSound, "InsideRadius=41, Radius=84"}},
    {"SoundLine", {kSound, "$CueName=se_waterfall, $FileName=ambience, Radius=120"}},
    {"SoundPoint", {kSound, "$CueName=se_waterfall, $FileName=ambience, InsideRadius=5, Radius=60"}},
    {"EchoCollision", {"Collision_Height=20, Collision_Length=20, Collision_Width=20, EchoLevel=0.5"}},
    {"SetParticle",
     {"BootType, CullingRadius=10, EffColScaleA=0.1, EffColScaleB=1.2, EffColScaleG=1.1, EffColScaleR=0.9, "
      "EffecScale=4.8, $EffectName=fx_waterfall_splash, EffectScaleX, EffectScaleY, EffectScaleZ=1, EmissionPosType, "
      "?NoStopEvent=1, $SeName=se_ring, ?UseSE, effectScaleType"}},
    {"SetParticleVolume", {kVolume, "Collision_Height=16, Collision_Length=15, Collision_Width=15", kParticleEmitters}},
    {"StageEffect", {"$EffectType, Intensity=1"}},
    {"ChangeLightScatteringVolume",
     {kVolume, "Collision_Height=85, Collision_Length=243, Collision_Width=25",
      "ColorR=0.1, ColorG=0.21, ColorB=0.47, Density=0.5, DepthScale=9.1, EaseTime=1, Far=1370, Near=60, "
      "?IsChangeCommon=1, ?IsChangeFog=1, ?IsChangeLightScattering=1, Mie=0.101, MieP=0.7, Mode=4, Rayleigh=0.125, "
      "ScatteringScale=30"}},

    // Stage control and other objects.
    {"ZandorSpawn", {"$Mode=Stand, $CameraView=Forward, Speed, Time"}},
    {"Pimbel", {"LineID=2012, $CueName=hint_basic, WaitType=1, ?For2D=1, Cond, SlowTime", kPimbelLines}},
    {"EventSetter", {"Condition", kEvents, "Event0=7, TimesType=1, Trigger=4"}},
    {"StompingSwitch", {"Event0=1, #TargetList0, Timer0"}},
    {"ObjectPhysics",
     {"AddRange, CullingRange=15, @DebrisTarget, ?IsDynamic, ?IsReset, $Type=obj_rock, #WrappedObjectID"}},
    {"SetRigidBody", {"?IsDynamic=1, Mass=1, $Type"}},
    {"StartDynamicPreloadingCollision",
     {"Collision_Height=20, Collision_Width=20, ?m_GIEnable=1, m_MinGIMipLevel=2, m_TargetRadius=101, "
      "?m_TerrainEnable=1"}},
    {"EndDynamicPreloadingCollision", {"Collision_Height=20, Collision_Width=20"}},
    {"Test", {}},

    // Camera settings that no camera follows yet.
    {"CameraOffsetBoard",
     {"Collision_Height=15, Collision_Width=26, EaseTimeIn=0.1, EaseTimeOut=0.1, ExecTime=0.1, FollowRatio=1, "
      "FollowRatioCam=0.55, FollowRatioTrg=1, FollowXYZ, ?IsCameraView, ?IsResetOld, OffsetPosX, OffsetPosY, "
      "OffsetPosZ, OffsetTrgX, OffsetTrgY, OffsetTrgZ"},
     kWall},
    {"CameraOffsetBox",
     {"Collision_Height=20, Collision_Length=35, Collision_Width=15, DefaultStatus, EaseTimeIn=1.5, EaseTimeOut=1.5, "
      "FollowRatio=1, FollowRatioCam=1, FollowRatioTrg=1, FollowXYZ=4, ?IsCameraView, OffsetPosX=1, OffsetPosY=1, "
      "OffsetPosZ, OffsetTrgX, OffsetTrgY, OffsetTrgZ, Shape_Type"},
     kSizedBox},
    {"CameraOffsetReset", {"Collision_Height=22, Collision_Width=24, EaseTimeIn=0.2"}, kWall},
    {"ObjCameraObjectLook",
     {"Distance=5, Ease_Time_Enter, Ease_Time_Leave, Fovy=50.0999, ?IsCameraView, ?IsCollision, ?IsControllable, "
      "#Target, #TargetObject, TargetOffset_Front, TargetOffset_Right, TargetOffset_Up, TargetOffset_Vel, "
      "TargetOffset_WorldX, TargetOffset_WorldY=6.1, TargetOffset_WorldZ, @TargetPositionFix, Target_Type, "
      "VelOffsetXYZ, ZRot"}},
    {"ObjCameraTube",
     {"Ease_Time_Enter, Ease_Time_Leave, EyeOffsetY=2, EyeOffsetZ=-8, EyeRatio=0.6, ?IsCameraView=1, ?IsCollision=1, "
      "PathID=3, TrgOffsetY=1, TrgOffsetZ=15, TrgRatio=0.5"}},

    // Volumes that carry their size and their settings and nothing more.
    {"AutorunStartSimpleCollision", {"Collision_Height=200, Collision_Width=50, Speed=40, Type"}, kWall},
    {"AutorunFinishSimpleCollision", {"Collision_Height=100, Collision_Width=50"}, kWall},
    {"ChangeSkyCollision",
     {"Collision_Height=25, Collision_Width=24, FollowUpRatioYBack, FollowUpRatioYFront=0.5, IntensityBack=1.3, "
      "IntensityFront=1.2, ModelTailNumberBack, ModelTailNumberFront=1"},
     kWall},
    {"ChangeSkyProxy", {}},
    {"ChangeToneMapVolume",
     {"Collision_Height=110, Collision_Length=30, Collision_Width=30, DefaultStatus, EaseTime=1, ID, "
      "LuminanceHigh=1.74, LuminanceLow=0.25, Shape_Type, ToneMapMiddleGray=0.82, ToneMapSimpleScale=1"},
     kSizedBox},
    {"EventPathHolding",
     {"Collision_Height=13, Collision_Length=13, Collision_Width=10, DefaultStatus, Shape_Type"},
     {Fit::Scale, "Collision_Width", "Collision_Height", "Collision_Length"}},
    {"EventPathHoldingStart", {"Collision_Height=25, Collision_Width=10"}, kWall},
    {"EventPathHoldingFinish", {"Collision_Height=40, Collision_Width=10"}, kWall},
    {"GravityChangeCollision",
     {"Collision_Height=10, Collision_Length=20, Collision_Width=10, DefaultStatus, EnteringLimitTime=3, "
      "Gravity=32.5, Shape_Type"},
     kSizedBox},
    {"LaunchSpinCollision",
     {"Depth=1, Height=1.56, IgnoreInputSecond=2, LaunchType=1, Velocity=55, Width=1"},
     {Fit::Size, "Width", "Height", "Depth"}},
    {"SlidingCollision",
     {"Depth=4.9, Height=3, Velocity=10, Width=4.1"},
     {Fit::Scale, "Width", "Height", "Depth", true}},
    {"SpeedDownCollision",
     {"Collision_Height=50, Collision_Length=100, Collision_Width=105, DefaultStatus, Shape_Type, Speed=25"},
     kSizedBox},
    {"WallWalkEnableCollision",
     {"Collision_Height=10, Collision_Length=10, Collision_Width=10, DefaultStatus, Shape_Type, "
      "?m_IsEnableWallWalk=1"},
     kSizedBox},
};

// Registers `ParameterKind<index>` for each index of the sequence. The fold over the comma
// operator runs from left to right, hence in table order: BeachFallFloor is `ParameterKind<0>`,
// BeachFloorA `ParameterKind<1>`. Each row thus has a C++ type of its own, even where two rows
// have equal lists, as FallSignalFV and FallSignalSV do. A row inserted in the middle shifts the
// numbers of those after it, so refer to a kind by its name and not by its number.
template <size_t... index>
void addKinds(Registry& registry, std::index_sequence<index...>) {
    (registry.add<ParameterKind<index>>(kKinds[index].name), ...);
}

}  // namespace

// A read-only view of the table in the order of its rows, so position n describes
// `ParameterKind<n>`. The table is a constant with static storage, which keeps the span valid for
// as long as the program runs; nothing is copied.
std::span<const SetObjectKind> parameterKinds() {
    return kKinds;
}

// Adds every row of the table to the given registry, under the name that the row states.
void addParameterKinds(Registry& registry) {
    // The sequence takes its length from the table at compile time, so a new row is registered
    // without a change here.
    addKinds(registry, std::make_index_sequence<std::size(kKinds)>());
}

}  // namespace kelvane
