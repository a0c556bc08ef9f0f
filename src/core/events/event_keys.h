#pragma once

/// The keys of the global events, each with the arguments that it carries. Scenes can add their own.
namespace GlobalEventSystem::Keys {

// The application.
inline constexpr char kAplicationPaused[] = "AplicationPaused";          ///< bool paused
inline constexpr char kCustomSettingsUpdate[] = "CustomSettingsUpdate";  ///< string key, float, bool force
inline constexpr char kPushNotificationsEnabled[] = "PushNotificationsEnabled";  ///< bool enabled
inline constexpr char kUserInfoSended[] = "UserInfoSended";
inline constexpr char kDailyCase[] = "DailyCase";  ///< double cooldown

// Maps. An object travels as a `Ref<SceneObject>`.
inline constexpr char kFinishTrigger[] = "FinishTrigger";        ///< the player
inline constexpr char kBotFinishTrigger[] = "BotFinishTrigger";  ///< the bot
inline constexpr char kStepOnTNTBlock[] = "StepOnTNTBlock";      ///< the block
inline constexpr char kDeadlyTrigger[] = "DeadlyTrigger";
inline constexpr char kLiftTrigger[] = "LiftTrigger";          ///< Vec3 speed, the sender
inline constexpr char kRespawnTrigger[] = "RespawnTrigger";    ///< the respawn point
inline constexpr char kTeleportTrigger[] = "TeleportTrigger";  ///< the target
inline constexpr char kVoxformInit[] = "VoxformInit";
inline constexpr char kVoxformReload[] = "VoxformReload";
inline constexpr char kVoxelModelsPlaced[] = "VoxelModelsPlaced";
inline constexpr char kEventListenerRegistered[] = "EventListenerRegistered";

// Rooms.
inline constexpr char kPlayerJoined[] = "PlayerJoined";  ///< the realtime player
inline constexpr char kJoinBot[] = "JoinBot";
inline constexpr char kGetChatMessage[] = "GetChatMessage";  ///< string sender, string content
inline constexpr char kUpdateChatMessageList[] = "UpdateChatMessageList";
inline constexpr char kUserFinishedMap[] = "UserFinishedMap";  ///< the realtime player, string time
inline constexpr char kResetMasterTest[] = "ResetMasterTest";

}  // namespace GlobalEventSystem::Keys
