/*
 * Ties the names that content data uses to C++ component types, and the words it uses for enum
 * values to numbers. RegisterComponents is the single way in: it registers the engine, tracing,
 * template and framework types itself, then calls the file-local helpers, each of which covers one
 * family of games or tools. Nothing is returned or kept here; the result lives in the engine's own
 * registration, ready for the loader that builds scenes from YAML. The Application constructor
 * therefore runs this before RegisterScenes, which loads the first scene. A new component needs
 * its declaration among the includes and a line in one of these functions.
 */
#include "App/Application.h"
#include "Ductra/EventSystemHelper.h"
#include "Ductra/Geometry.h"
#include "Ductra/GeometryContainer.h"
#include "Ductra/TraceBrushMover.h"
#include "Ductra/TraceCanvasHelper.h"
#include "Ductra/TraceCanvasScaler.h"
#include "Ductra/TraceFiller.h"
#include "Ductra/TraceInput.h"
#include "Ductra/TracePainter.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CameraRig.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/VideoPlayer.h"
#include "Engine/Painting/PaintLayer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/WheelJoint2D.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/PointerInputModule.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Shape.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/SoftShadow.h"
#include "Engine/UI/SoftShadowInteraction.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UIImage.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "KidsAppPlugin/AssetAddressInitHandler.h"
#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/Modules/Ads/BannerAdViewer.h"
#include "KidsAppPlugin/Modules/Ads/InterstitialAdViewer.h"
#include "KidsAppPlugin/Modules/Ads/PrivacyOptionsButton.h"
#include "KidsAppPlugin/Modules/Ads/RewardedAdViewer.h"
#include "KidsAppPlugin/Modules/Ads/SampleAdsView.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsInitializer.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AppUsageDataHandler.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "KidsAppPlugin/Modules/Behaviours/BalloonEffect.h"
#include "KidsAppPlugin/Modules/Behaviours/ClickHandler.h"
#include "KidsAppPlugin/Modules/Behaviours/DragDropHandler.h"
#include "KidsAppPlugin/Modules/Behaviours/TouchHandler.h"
#include "KidsAppPlugin/Modules/Behaviours/UIButtonShineEffect.h"
#include "KidsAppPlugin/Modules/Behaviours/UIElementVisibilityHandler.h"
#include "KidsAppPlugin/Modules/Behaviours/UIFloatingEffect.h"
#include "KidsAppPlugin/Modules/Behaviours/UISoftShadowEffect.h"
#include "KidsAppPlugin/Modules/ChristmasSnowHandler/ChristmasSnowHandler.h"
#include "KidsAppPlugin/Modules/Localization/LocalizedText.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppsHandler.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppsScrollHandler.h"
#include "KidsAppPlugin/Modules/ParentalGate/ParentalGateHandler.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "KidsAppPlugin/Modules/Utils/DirectionalSafeArea.h"
#include "KidsAppPlugin/Modules/Utils/PlatformSpecificObject.h"
#include "KidsAppPlugin/Modules/Utils/SafeAxisArea.h"
#include "KidsAppPlugin/PluginManager.h"
#include "KidsAppPlugin/PopUpDialogHandler.h"
#include "KidsAppPlugin/RateUsDialogHandler.h"
#include "KidsAppPlugin/SceneHandler.h"
#include "KidsAppPlugin/SceneTransitionEventHandler.h"
#include "KidsAppPlugin/SettingsHandler.h"
#include "KidsAppPlugin/TestingPluginHandler.h"
#include "KidsAppPlugin/TouchBlockHandler.h"
#include "QRV/GameUtils/ExtendedSafeArea.h"
#include "QRV/GameUtils/FloatingEffect2D.h"
#include "QRV/GameUtils/FloatingEffectUI.h"
#include "VexoBase/Core/GameSequenceHandler.h"
#include "VexoBase/Core/Hand_Tutorial/Scripts/HandTutorialHandler.h"
#include "VexoBase/Core/LoopingAudio.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/Core/MiniGameAudioHandler.h"
#include "VexoBase/Core/SceneObjectPool.h"
#include "VexoBase/Core/Scripts/CanvasCameraSetter.h"
#include "VexoBase/Core/Scripts/DisableByScreenAspectRatio.h"
#include "VexoBase/Core/Scripts/EventSequence.h"
#include "VexoBase/Core/Scripts/ImplicitEvent.h"
#include "VexoBase/Core/Scripts/PositionShuffler.h"
#include "VexoBase/Core/Scripts/SpriteBlurEffect.h"
#include "VexoBase/Core/Scripts/StarProgressPanel.h"
#include "VexoBase/GameTemplates/ColorByNumber/ColorByNumberManager.h"
#include "VexoBase/GameTemplates/Coloring/ColoringGameManager.h"
#include "VexoBase/GameTemplates/Coloring/ColoringManager.h"
#include "VexoBase/GameTemplates/Coloring/ColoringMultipleSprites.h"
#include "VexoBase/GameTemplates/ConnectTheDots/CTDHandler.h"
#include "VexoBase/GameTemplates/DrivingSingleLane/DSLManager.h"
#include "VexoBase/GameTemplates/DrivingTwoLanes/DTLManager.h"
#include "VexoBase/GameTemplates/DrivingTwoLanes/InteractableObject.h"
#include "VexoBase/GameTemplates/DrivingTwoLanes/InteractableObjectHandler.h"
#include "VexoBase/GameTemplates/JigsawPuzzleParts/JigsawPuzzlePartsManager.h"
#include "VexoBase/GameTemplates/JigsawPuzzleRandom/GameInitializer.h"
#include "VexoBase/GameTemplates/JigsawPuzzleRandom/JigsawRandomGameManager.h"
#include "VexoBase/GameTemplates/JigsawPuzzleSimple/ApplySprites.h"
#include "VexoBase/GameTemplates/Matching/MatchingGameTypeLoader.h"
#include "VexoBase/GameTemplates/Matching/MatchingMiniGame.h"
#include "VexoBase/GameTemplates/Maze/MazeGameManager.h"
#include "VexoBase/GameTemplates/Maze/MazeGenerator.h"
#include "VexoBase/GameTemplates/Pop_Moving_Objects/Scripts/PopMovingObject.h"
#include "VexoBase/GameTemplates/Pop_Moving_Objects/Scripts/PopMovingObjectsHandler.h"
#include "VexoBase/GameTemplates/SlidePuzzle/SlidePuzzleManager.h"
#include "VexoBase/GameTemplates/Tracing/TracingGameManager.h"
#include "VexoBase/GameTemplates/Tracing/TracingHint.h"
#include "VexoBase/GameTemplates/UtilityScripts/AnchorToSide.h"
#include "VexoBase/GameTemplates/UtilityScripts/AutoScale.h"
#include "VexoBase/GameTemplates/UtilityScripts/CameraLockAtPosition.h"
#include "VexoBase/GameTemplates/UtilityScripts/RestrictMovement.h"
#include "VexoBase/GameTemplates/UtilityScripts/SpriteMaskManager.h"
#include "VexoBase/GameTemplates/UtilityScripts/WorldSpaceHorizontalLayoutGroup.h"
#include "VexoBase/GameTemplates/UtilityScripts/WorldSpaceVerticalLayoutGroup.h"
#include "VexoBase/GameTemplates/WhackAMole/Character.h"
#include "VexoBase/GameTemplates/WhackAMole/WhackAMoleManager.h"

#include "Engine/Animation/Spline.h"
#include "Engine/Animation/SplineFollower.h"
#include "Engine/Animation/SplineLineOutput.h"
#include "VexoBase/GameTemplates/DressUp/DressUpGameManager.h"
#include "VexoBase/GameTemplates/FishingGame/FishingGameManager.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CardPaymentHandler.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CardPaymentHint.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CashContainer.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CashPaymentHandler.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/PaymentButtonClickHandler.h"
#include "VexoBase/GameTemplates/_Helper/A2BTrail/Scripts/A2BTrail.h"
#include "VexoBase/GameUtils/Scripts/Basic/AnimationEventListHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/ComponentLogger.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/EraserHoverAction.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/ForcepsTool.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/TimerHoverAction.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/TriggerHoverAction.h"
#include "VexoBase/GameUtils/Scripts/Basic/ParticleEffectPlayer.h"
#include "VexoBase/GameUtils/Scripts/Basic/SpriteRendererGroup.h"
#include "VexoBase/GameUtils/Scripts/Basic/SwipeDetection.h"
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"
#include "VexoBase/GameUtils/Scripts/Basic/Trigger.h"
#include "VexoBase/MainApp/BackPressedRelay.h"
#include "VexoBase/MainApp/GameLoader.h"
#include "VexoBase/MainApp/HomeSceneHandler.h"
#include "VexoBase/MainApp/Modules/MoreApps/MoreAppsScreenHandler.h"
#include "VexoBase/MainApp/Modules/MoreApps/MoreAppsScrollHandler.h"
#include "VexoBase/MainApp/OldSelectionSceneHandler.h"
#include "VexoBase/MainApp/OldSubSelectionSceneHandler.h"
#include "VexoBase/MainApp/SelectionButtonHandler.h"
#include "VexoBase/MainApp/SelectionSceneHandler.h"
#include "VexoBase/MainApp/SplashSceneHandler.h"
#include "VexoBase/MainApp/SubSelectionButton.h"
#include "VexoBase/MainApp/SubSelectionSceneHandler.h"
#include "_SuperMarket/Scripts/AssignCamera.h"
#include "_SuperMarket/Scripts/BagPackingManager.h"
#include "_SuperMarket/Scripts/BillingGameHandler.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"
#include "_SuperMarket/Scripts/CashCounterThemeManager.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOGamePlaySetup.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOMoveObjectToTarget.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOScrollEvent.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOSetupListItem.h"
#include "_SuperMarket/Scripts/CollectTheObjects/GameFlowManager.h"
#include "_SuperMarket/Scripts/CollectTheObjects/SceneLoader.h"
#include "_SuperMarket/Scripts/CollectTheObjects/ScrollWithButtons.h"
#include "_SuperMarket/Scripts/CollectTheObjects/ThoughBubbleManager.h"
#include "_SuperMarket/Scripts/EggPackingHandler.h"
#include "_SuperMarket/Scripts/FruitCollectHandler.h"
#include "_SuperMarket/Scripts/FruitPackingHandler.h"
#include "_SuperMarket/Scripts/FruitSortHandler.h"
#include "_SuperMarket/Scripts/GameEvent.h"
#include "_SuperMarket/Scripts/MarcketSceme2.h"
#include "_SuperMarket/Scripts/MarcketScrollingHandler.h"
#include "_SuperMarket/Scripts/Moveshelfs.h"
#include "_SuperMarket/Scripts/ObjectController.h"
#include "_SuperMarket/Scripts/ObjectSpawner.h"
#include "_SuperMarket/Scripts/ObjectsData.h"
#include "_SuperMarket/Scripts/OddOneOut/OddOutHandler.h"
#include "_SuperMarket/Scripts/OddOneOut/ShelfSpawnMove.h"
#include "_SuperMarket/Scripts/ParticleEffectPlayer.h"
#include "_SuperMarket/Scripts/ScanningThemeManager.h"
#include "_SuperMarket/Scripts/ShelfGames/FinalShelfHandler.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfArrangmentHandler.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfCleaningHandler.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfColorSorting.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfSetUp.h"
#include "_SuperMarket/Scripts/ShelfGames/ShelfSortingHandler.h"
#include "_SuperMarket/Scripts/ShelfGames/SizeSortingHandler.h"
#include "_SuperMarket/Scripts/SpriteSetter.h"
#include "_SuperMarket/Scripts/TaggedBodyTriggers.h"
#include "_SuperMarket/Scripts/ThaughtManager.h"
#include "_SuperMarket/Scripts/UIFloatingEffect.h"
#include "_SuperMarket/Scripts/WeighingScaleHandler.h"

namespace App {
namespace {

// The market dash and its shelves, the produce games and the older collect flow.
void RegisterMarketAndProduce() {
    using namespace SuperMarket;
    using Engine::RegisterType;
    // The string is the name that data uses, and it stands apart from the C++ name. Renaming the
    // class leaves content alone as long as the text stays; changing the text needs the same
    // change in the content. The spelling is therefore to be kept letter for letter, here and in
    // the functions below.
    RegisterType<MarcketScrollingHandler>("MarcketScrollingHandler");
    // Not the MoveShelves that RegisterSuperMarket registers: the two names differ only in a
    // capital and their ending, and each leads to its own type.
    RegisterType<Moveshelfs>("Moveshelfs");
    // MovingCounter, ShelfItemHandler, ShelfDeleter and TimeKeeper have no include named after
    // them; their declarations come in with another header. An include that looks unneeded,
    // because the class it is named after is not used, may still be what these lines compile
    // against.
    RegisterType<MovingCounter>("MovingCounter");
    RegisterType<ShelfItemHandler>("ShelfItemHandler");
    RegisterType<ShelfDeleter>("ShelfDeleter");
    RegisterType<TimeKeeper>("TimeKeeper");
    RegisterType<FruitCollectHandler>("FruitCollectHandler");
    RegisterType<FruitPackingHandler>("FruitPackingHandler");
    RegisterType<FruitSortHandler>("FruitSortHandler");
    RegisterType<WeighingScaleHandler>("WeighingScaleHandler");
    // The prefix names a namespace that the directive above already opens. It pins the lookup to
    // SuperMarket, whatever other ScaleIndicator might become visible here.
    RegisterType<SuperMarket::ScaleIndicator>("ScaleIndicator");
    RegisterType<EggPackingHandler>("EggPackingHandler");
    // The CollectTheObjects prefix is needed in C++, because opening SuperMarket does not open a
    // scope inside it. The data names drop it, so this type holds the plain name "SceneLoader";
    // another component called SceneLoader would need a longer string, in the way that
    // "SuperMarket.MoveObject" has one.
    RegisterType<CollectTheObjects::SceneLoader>("SceneLoader");
    // A different type from HomeSceneHandler, which RegisterComponents registers from the MainApp
    // namespace.
    RegisterType<CollectTheObjects::HomeSceneManager>("HomeSceneManager");
    RegisterType<CollectTheObjects::GameFlowManager>("GameFlowManager");
    RegisterType<CollectTheObjects::GameFlowRelay>("GameFlowRelay");
    RegisterType<CollectTheObjects::CTOGamePlaySetup>("CTOGamePlaySetup");
    RegisterType<CollectTheObjects::CTOSetupListItem>("CTOSetupListItem");
    RegisterType<CollectTheObjects::CTOMoveObjectToTarget>("CTOMoveObjectToTarget");
    RegisterType<CollectTheObjects::ThoughBubbleManager>("ThoughBubbleManager");
    RegisterType<CollectTheObjects::ScrollWithButtons>("ScrollWithButtons");
    RegisterType<CollectTheObjects::ScrollButtonHandler>("ScrollButtonHandler");
    RegisterType<CollectTheObjects::CTOScrollEvent>("CTOScrollEvent");
    RegisterType<CollectTheObjects::ItemTapScript>("ItemTapScript");
}

// The interaction kit, its tools and the game helpers.
void RegisterKit() {
    using namespace Engine;
    using namespace VexoBase::GameUtils::Scripts;
    using namespace VexoBase::GameUtils::Scripts::Basic;
    // An enum is registered under its C++ type alone, with no string for the type, so the template
    // argument is what tells one list of words from another. After Linear the curves come in
    // threes, In, Out and InOut, so family k, counted from 0 at Sine, holds 3k+1 to 3k+3. Back is
    // family 7: InBack is 22, OutBack 23 and InOutBack 24. The number is written beside each word,
    // so a new curve belongs after 30 rather than in the middle, where it would shift the rest.
    RegisterEnum<Ease>({{"Linear", 0},      {"InSine", 1},     {"OutSine", 2},     {"InOutSine", 3},
                        {"InQuad", 4},      {"OutQuad", 5},    {"InOutQuad", 6},   {"InCubic", 7},
                        {"OutCubic", 8},    {"InOutCubic", 9}, {"InQuart", 10},    {"OutQuart", 11},
                        {"InOutQuart", 12}, {"InQuint", 13},   {"OutQuint", 14},   {"InOutQuint", 15},
                        {"InExpo", 16},     {"OutExpo", 17},   {"InOutExpo", 18},  {"InCirc", 19},
                        {"OutCirc", 20},    {"InOutCirc", 21}, {"InBack", 22},     {"OutBack", 23},
                        {"InOutBack", 24},  {"InElastic", 25}, {"OutElastic", 26}, {"InOutElastic", 27},
                        {"InBounce", 28},   {"OutBounce", 29}, {"InOutBounce", 30}});
    // The numbers are choices, not bits to be combined: ShakeAndResetPosition is 2 by itself and
    // does not contain the 1 of ResetPosition.
    RegisterEnum<ObjectResetType>({{"None", 0}, {"ResetPosition", 1}, {"ShakeAndResetPosition", 2}});
    // One number holds both axes: 3 times the row, counted from the top, plus the column, counted
    // from the left. BottomCenter is row 2, column 1, so 3 * 2 + 1 = 7.
    RegisterEnum<AnchorDirection>({{"TopLeft", 0},
                                   {"TopCenter", 1},
                                   {"TopRight", 2},
                                   {"MiddleLeft", 3},
                                   {"MiddleCenter", 4},
                                   {"MiddleRight", 5},
                                   {"BottomLeft", 6},
                                   {"BottomCenter", 7},
                                   {"BottomRight", 8}});
    // Linear is also a word of Ease and of CurveInterpolation. It is 0 in all three, but the lists
    // are separate: 1 means Jump here, InSine in Ease and Constant in CurveInterpolation, so a
    // number has no meaning without its enum type.
    RegisterEnum<AnimationType>({{"Linear", 0}, {"Jump", 1}});
    RegisterType<SpriteRendererGroup>("SpriteRendererGroup");
    RegisterType<Tappable>("Tappable");
    RegisterType<Draggable>("Draggable");
    RegisterType<Container>("Container");
    RegisterType<Trigger>("Trigger");
    RegisterType<Counter>("Counter");
    RegisterType<ComponentLogger>("ComponentLogger");
    // The tool and its hover action, ForcepsHoverAction, are two components with a line each;
    // neither line makes the other's name known.
    RegisterType<Forceps>("Forceps");
    // The directives above open Basic but not the HoverAction scope, so these four keep that
    // prefix in C++. Their strings leave it out, and data names them like the rest of the kit.
    RegisterType<HoverAction::EraserHoverAction>("EraserHoverAction");
    RegisterType<HoverAction::ForcepsHoverAction>("ForcepsHoverAction");
    RegisterType<HoverAction::TimerHoverAction>("TimerHoverAction");
    RegisterType<HoverAction::TriggerHoverAction>("TriggerHoverAction");
    RegisterType<SwipeDetection>("SwipeDetection");
    RegisterType<AnimationEventListHandler>("AnimationEventListHandler");
    // This type owns the short name. SuperMarket has a class of the same name, registered as
    // "SuperMarket.ParticleEffectPlayer", so data that means that one must give the prefix.
    RegisterType<ParticleEffectPlayer>("ParticleEffectPlayer");
}

// The game helpers, the hand tutorial and the layout scripts.
void RegisterHelpers() {
    using namespace Engine;
    using namespace VexoBase::Core::Scripts;
    using namespace VexoBase::Core::Hand_Tutorial::Scripts;
    using namespace VexoBase::GameTemplates::UtilityScripts;
    RegisterType<StarProgressPanel>("StarProgressPanel");
    RegisterEnum<HandTutorialType>({{"Tap", 0}, {"Drag", 1}});
    RegisterType<HandTutorialHandler>("HandTutorialHandler");
    RegisterType<ImplicitEvent>("ImplicitEvent");
    RegisterType<DelayedEvent>("DelayedEvent");
    RegisterType<EventSequence>("EventSequence");
    RegisterType<PositionShuffler>("PositionShuffler");
    RegisterType<ChildrenPositionShuffler>("ChildrenPositionShuffler");
    RegisterType<CanvasCameraSetter>("CanvasCameraSetter");
    RegisterType<DisableByScreenAspectRatio>("DisableByScreenAspectRatio");
    RegisterType<SpriteBlurEffect>("SpriteBlurEffect");
    // The two axes use different words for their middle value: Center across and Middle up and
    // down, both 1. Center is therefore no word of AnchorY, nor Middle of AnchorX. Bottom right
    // takes two values here, 2 on X and 2 on Y, where AnchorDirection packs it into the single
    // number 8.
    RegisterEnum<AnchorToSide::AnchorX>({{"Left", 0}, {"Center", 1}, {"Right", 2}});
    RegisterEnum<AnchorToSide::AnchorY>({{"Top", 0}, {"Middle", 1}, {"Bottom", 2}});
    // Both nested enums go in before the type that owns them. The other nested enums in these
    // functions keep the same order, so a new one belongs just ahead of its component.
    RegisterType<AnchorToSide>("AnchorToSide");
    RegisterType<AutoScale>("AutoScale");
    RegisterType<CameraLockAtPosition>("CameraLockAtPosition");
    RegisterType<RestrictMovement>("RestrictMovement");
    RegisterType<SpriteMaskManager>("SpriteMaskManager");
    RegisterType<WorldSpaceHorizontalLayoutGroup>("WorldSpaceHorizontalLayoutGroup");
    RegisterType<WorldSpaceVerticalLayoutGroup>("WorldSpaceVerticalLayoutGroup");
    // A2BTrail names both a namespace and the class two levels inside it, so it has to be written
    // twice. The data name is the class name alone.
    RegisterType<VexoBase::GameTemplates::Helper::A2BTrail::Scripts::A2BTrail>("A2BTrail");
    // Many game template types go by a long name: their C++ namespaces with dots in place of the
    // double colons. The string is not derived from the type, though. Moving the class to another
    // namespace changes only the template argument, and the text has to stay what the content
    // says.
    RegisterType<VexoBase::GameTemplates::Pop_Moving_Objects::Scripts::PopMovingObject>(
        "VexoBase.GameTemplates.Pop_Moving_Objects.Scripts.PopMovingObject");
    // A word as general as Character shows what the long form gains: the bare name is left free
    // for another component.
    RegisterType<VexoBase::GameTemplates::WhackAMole::Character>("VexoBase.GameTemplates.WhackAMole.Character");
    RegisterType<VexoBase::GameTemplates::WhackAMole::WhackAMoleManager>(
        "VexoBase.GameTemplates.WhackAMole.WhackAMoleManager");
    RegisterType<VexoBase::GameTemplates::DrivingSingleLane::DSLManager>(
        "VexoBase.GameTemplates.DrivingSingleLane.DSLManager");
    {
        using namespace VexoBase::Core::GameTemplates::DrivingTwoLanes;
        // The two driving games sit in different branches: the name of DSLManager has no Core
        // level, while these three have one, so neither can be worked out from the other. The
        // using directive above ends with this block and does not widen the lookup for code placed
        // after it.
        RegisterType<DTLManager>("VexoBase.Core.GameTemplates.DrivingTwoLanes.DTLManager");
        RegisterType<InteractableObject>("VexoBase.Core.GameTemplates.DrivingTwoLanes.InteractableObject");
        RegisterType<InteractableObjectHandler>(
            "VexoBase.Core.GameTemplates.DrivingTwoLanes.InteractableObjectHandler");
    }
}

// Dress-up, fishing with its spline, and the two payment games.
void RegisterDressingFishingAndPaying() {
    using namespace Engine;
    // The three spline types are unqualified here and used by more than one game if data so
    // wishes: registering them beside the fishing game limits nothing, since this is the same
    // registration that the general engine components go through.
    RegisterType<Spline>("Spline");
    RegisterType<SplineFollower>("SplineFollower");
    RegisterType<SplineLineOutput>("SplineLineOutput");
    RegisterType<VexoBase::GameTemplates::DressUp::DressUpGameManager>(
        "VexoBase.GameTemplates.DressUp.DressUpGameManager");
    RegisterType<VexoBase::GameTemplates::FishingGame::FishingGameManager>(
        "VexoBase.GameTemplates.FishingGame.FishingGameManager");
    using namespace VexoBase::GameTemplates::PaymentGame::Scripts;
    // The directive just above works only from where it stands and opens only the Scripts scope of
    // PaymentGame, which is why the dress-up and fishing managers before it are written in full.
    // It shortens the C++ side alone; the strings still need the whole dotted name.
    RegisterType<CardPaymentHandler>("VexoBase.GameTemplates.PaymentGame.Scripts.CardPaymentHandler");
    RegisterType<CardPaymentHint>("VexoBase.GameTemplates.PaymentGame.Scripts.CardPaymentHint");
    RegisterType<PaymentButtonClickHandler>("VexoBase.GameTemplates.PaymentGame.Scripts.PaymentButtonClickHandler");
    RegisterType<CashPaymentHandler>("VexoBase.GameTemplates.PaymentGame.Scripts.CashPaymentHandler");
    RegisterType<CashContainer>("VexoBase.GameTemplates.PaymentGame.Scripts.CashContainer");
}

// The decorative and relay behaviours and the seasonal snow.
void RegisterBehaviours() {
    using namespace Engine;
    // This class and several below are found without a KidsAppPlugin prefix although their headers
    // lie in that folder, while the snow types at the end need the full path. The folder of a
    // header is no guide to the namespace of its class, nor to its name in data.
    RegisterType<UIButtonShineEffect>("UIButtonShineEffect");
    RegisterType<UISoftShadowEffect>("UISoftShadowEffect");
    // Vertical comes first: it is 0 and Horizontal 1. GridAxis and FillMethod have these two the
    // other way round, so a number copied from one of those would turn the effect by a quarter.
    RegisterEnum<BalloonEffect::EffectType>({{"Vertical", 0}, {"Horizontal", 1}});
    RegisterType<BalloonEffect>("BalloonEffect");
    // This type holds the short name "UIFloatingEffect"; the SuperMarket class of the same name is
    // registered with its prefix in RegisterSuperMarket.
    RegisterType<UIFloatingEffect>("UIFloatingEffect");
    RegisterType<QRV::GameUtils::FloatingEffect2D>("FloatingEffect2D");
    RegisterType<QRV::GameUtils::FloatingEffect3D>("FloatingEffect3D");
    // A third floating effect for data to name, and not an alias: "FloatingEffectUI" leads to the
    // QRV class, "UIFloatingEffect" to the one registered above.
    RegisterType<QRV::GameUtils::FloatingEffectUI>("FloatingEffectUI");
    RegisterType<ClickHandler>("ClickHandler");
    RegisterType<DragDropHandler>("DragDropHandler");
    RegisterType<TouchHandler>("TouchHandler");
    RegisterType<UIElementVisibilityHandler>("UIElementVisibilityHandler");
    // ChristmasSnowHandler is first the namespace and then the class in it. With the last part
    // left off, the argument would name a namespace and would not compile. AudioHandler in
    // RegisterComponents has the same shape.
    RegisterType<KidsAppPlugin::Modules::ChristmasSnowHandler::ChristmasSnowHandler>("ChristmasSnowHandler");
    RegisterType<KidsAppPlugin::Modules::ChristmasSnowHandler::ChristmasSnowObject>("ChristmasSnowObject");
}

// The supermarket games: the theme store and its loaders, the checkout, packing and putting away.
void RegisterSuperMarket() {
    using namespace SuperMarket;
    using Engine::RegisterType;
    // This function opens SuperMarket but takes only RegisterType from Engine, so a name that both
    // namespaces declare does not become ambiguous here. An enum registered in this function would
    // need Engine::RegisterEnum written in full.
    RegisterType<CTODataStorage>("CTODataStorage");
    RegisterType<SpriteSetter>("SpriteSetter");
    RegisterType<CTOSelectionScreenManager>("CTOSelectionScreenManager");
    RegisterType<BillingGameHandler>("BillingGameHandler");
    RegisterType<CheckOutHandler>("CheckOutHandler");
    RegisterType<BillingMoveOut>("BillingMoveOut");
    // The string has a prefix that the C++ argument does without. None of these functions
    // registers a plain "MoveObject", so data has to use the longer form, unlike for the
    // neighbours, which go by their bare class names.
    RegisterType<MoveObject>("SuperMarket.MoveObject");
    RegisterType<BagPackingManager>("BagPackingManager");
    // The capital K belongs to the registered name; data has to write it the same way.
    RegisterType<MarKetToHomeHandler>("MarKetToHomeHandler");
    RegisterType<ThaughtManager>("ThaughtManager");
    RegisterType<MarcketSceme2>("MarcketSceme2");
    RegisterType<ResizeShelf>("ResizeShelf");
    RegisterType<HandAnimEventHandler>("HandAnimEventHandler");
    RegisterType<CashCounterThemeManager>("CashCounterThemeManager");
    RegisterType<CashTarget>("CashTarget");
    RegisterType<GameEvent>("GameEvent");
    RegisterType<AssignCamera>("AssignCamera");
    RegisterType<ObjectsData>("ObjectsData");
    RegisterType<ObjectSpawner>("ObjectSpawner");
    RegisterType<ObjectController>("ObjectController");
    RegisterType<TaggedBodyTriggers>("TaggedBodyTriggers");
    // The prefix does a separate job on each side. In C++ it says which of two classes with this
    // name is meant; in the string it keeps the entry apart from the "ParticleEffectPlayer" of
    // RegisterKit. With equal strings, one name would have to stand for two types.
    RegisterType<SuperMarket::ParticleEffectPlayer>("SuperMarket.ParticleEffectPlayer");
    // Kept apart from the "UIFloatingEffect" of RegisterBehaviours in the same way. Dropping the
    // prefix from the string would point two registrations at one name.
    RegisterType<SuperMarket::UIFloatingEffect>("SuperMarket.UIFloatingEffect");
    // The shelf games.
    RegisterType<ShelfSpawnMove>("ShelfSpawnMove");
    RegisterType<CorrectAns>("CorrectAns");
    RegisterType<OddOutHandler>("OddOutHandler");
    RegisterType<MoveShelves>("MoveShelves");
    RegisterType<BgScroll>("BgScroll");
    RegisterType<ScanningThemeManager>("ScanningThemeManager");
    RegisterType<MonitorTag>("MonitorTag");
    RegisterType<Scanning_OnItemClick>("Scanning_OnItemClick");
    RegisterType<ShelfArrangmentHandler>("ShelfArrangmentHandler");
    RegisterType<ShelfColorSorting>("ShelfColorSorting");
    RegisterType<ShelfSortingHandler>("ShelfSortingHandler");
    RegisterType<SizeSortingHandler>("SizeSortingHandler");
    RegisterType<FinalShelfHandler>("FinalShelfHandler");
    RegisterType<ShelfCleaningHandler>("ShelfCleaningHandler");
    RegisterType<ShelfSetUp>("ShelfSetUp");
}

}  // namespace

// Called from the Application constructor, after the graphics and audio loaders are registered and
// before the scenes are. The order runs from the engine's enums and components through tracing,
// painting and the game templates to the app framework, and ends with the helpers. There is no
// condition anywhere: the same set is registered whatever the options or the content hold, so a
// run without a window knows the same names as a windowed one.
void RegisterComponents() {
    using namespace Engine;
    // Simple and Sliced are 0 and 1 both here and in ImageType, but the two lists part at 2, which
    // is Tiled for a sprite and Filled for an image. Neither of those words is known to the other
    // enum.
    RegisterEnum<SpriteDrawMode>({{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}});
    RegisterEnum<SpriteMaskInteraction>({{"None", 0}, {"VisibleInsideMask", 1}, {"VisibleOutsideMask", 2}});
    RegisterEnum<CurveInterpolation>({{"Linear", 0}, {"Constant", 1}, {"Smooth", 2}});
    RegisterEnum<ParticleShape>({{"Circle", 0}, {"Cone", 1}, {"Box", 2}});
    RegisterEnum<ParticleSpace>({{"Local", 0}, {"World", 1}});
    RegisterEnum<VideoRenderMode>({{"CameraFarPlane", 0}, {"SpriteRenderer", 1}, {"APIOnly", 2}});
    RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    RegisterEnum<ScaleMode>({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    RegisterEnum<ScreenMatchMode>({{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    RegisterEnum<ImageType>({{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
    RegisterEnum<FillMethod>({{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
    // Numbered like AnchorDirection, 3 times the row plus the column: MiddleRight is 3 * 1 + 2 =
    // 5. The words differ, however. The outer rows are Upper and Lower here, Top and Bottom there,
    // so a word from one list does not fit the other even where the numbers agree.
    RegisterEnum<TextAnchor>({{"UpperLeft", 0},
                              {"UpperCenter", 1},
                              {"UpperRight", 2},
                              {"MiddleLeft", 3},
                              {"MiddleCenter", 4},
                              {"MiddleRight", 5},
                              {"LowerLeft", 6},
                              {"LowerCenter", 7},
                              {"LowerRight", 8}});
    // The directions go in pairs by axis, and the vertical pair starts from the bottom:
    // BottomToTop is 2 and TopToBottom 3.
    RegisterEnum<SliderDirection>({{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    RegisterEnum<MovementType>({{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    RegisterEnum<GridAxis>({{"Horizontal", 0}, {"Vertical", 1}});
    RegisterEnum<GridConstraint>({{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    RegisterEnum<FitMode>({{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    // Engine components go by their bare class names, the Ductra ones further down carry a
    // "Ductra." prefix, and many game templates use their whole namespace path. The string in each
    // line alone decides which form data has to use.
    RegisterType<Camera>("Camera");
    RegisterType<CameraRig>("CameraRig");
    RegisterType<SpriteRenderer>("SpriteRenderer");
    RegisterType<SpriteMask>("SpriteMask");
    RegisterType<SortingGroup>("SortingGroup");
    RegisterType<BoxCollider2D>("BoxCollider2D");
    RegisterType<CircleCollider2D>("CircleCollider2D");
    RegisterType<PolygonCollider2D>("PolygonCollider2D");
    // Zero stands for Dynamic, not for Static: the list does not run from fixed to moving.
    RegisterEnum<RigidbodyType2D>({{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
    RegisterType<Rigidbody2D>("Rigidbody2D");
    RegisterType<WheelJoint2D>("WheelJoint2D");
    RegisterType<AudioSource>("AudioSource");
    RegisterType<Button>("Button");
    RegisterType<Animator>("Animator");
    RegisterType<ParticleSystem>("ParticleSystem");
    RegisterType<LineRenderer>("LineRenderer");
    RegisterType<VideoPlayer>("VideoPlayer");
    RegisterType<Canvas>("Canvas");
    RegisterType<CanvasScaler>("CanvasScaler");
    RegisterType<RectTransform>("RectTransform");
    // The one engine component here whose data name differs from its class. "Image" in data means
    // this UI component, and not Engine::Image, the separate class that Application::Screenshot
    // returns.
    RegisterType<UIImage>("Image");
    RegisterType<Shape>("Shape");
    RegisterType<Text>("Text");
    RegisterType<SoftShadow>("SoftShadow");
    RegisterType<SafeArea>("SafeArea");
    RegisterType<EventSystem>("EventSystem");
    RegisterType<Toggle>("Toggle");
    RegisterType<ToggleGroup>("ToggleGroup");
    RegisterType<Slider>("Slider");
    RegisterType<ScrollRect>("ScrollRect");
    RegisterType<EventTrigger>("EventTrigger");
    RegisterType<PointerInputModule>("PointerInputModule");
    RegisterType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterType<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterType<GridLayoutGroup>("GridLayoutGroup");
    RegisterType<ContentSizeFitter>("ContentSizeFitter");
    RegisterType<LayoutElement>("LayoutElement");
    // Opening Engine does not open Ductra, so each tracing type and nested enum is written with
    // its namespace. Both enums go in ahead of TraceInput and TracePainter, the types that own
    // them.
    RegisterEnum<Ductra::TraceInput::Move>({{"Forward", 0}, {"Backward", 1}});
    // The numbers are not positions in the list: Low is 4, and 3 has no word. Renumbering them 0,
    // 1, 2 to match the other enums would change the value behind every word.
    RegisterEnum<Ductra::TracePainter::Quality>({{"High", 1}, {"Medium", 2}, {"Low", 4}});
    // Names as general as Geometry, Line, Curve and Dot keep their prefix in data. A bare "Line"
    // is registered by none of these functions, and LineRenderer is an engine component of its
    // own.
    RegisterType<Ductra::Geometry>("Ductra.Geometry");
    RegisterType<Ductra::Line>("Ductra.Line");
    RegisterType<Ductra::Curve>("Ductra.Curve");
    RegisterType<Ductra::Dot>("Ductra.Dot");
    RegisterType<Ductra::GeometryContainer>("Ductra.GeometryContainer");
    RegisterType<Ductra::TraceInput>("Ductra.TraceInput");
    RegisterType<Ductra::TracePainter>("Ductra.TracePainter");
    RegisterType<Ductra::TraceBrushMover>("Ductra.TraceBrushMover");
    RegisterType<Ductra::TraceFiller>("Ductra.TraceFiller");
    // Separate from the engine's CanvasScaler, which is registered above without a prefix. The
    // same holds for Ductra.EventSystemHelper and the engine's EventSystem: data names each of
    // them for itself.
    RegisterType<Ductra::TraceCanvasScaler>("Ductra.TraceCanvasScaler");
    RegisterType<Ductra::TraceCanvasHelper>("Ductra.TraceCanvasHelper");
    RegisterType<Ductra::EventSystemHelper>("Ductra.EventSystemHelper");
    RegisterType<VexoBase::Core::GameTemplates::Tracing::TracingGameManager>(
        "VexoBase.Core.GameTemplates.Tracing.TracingGameManager");
    RegisterType<VexoBase::Core::GameTemplates::Tracing::TracingHint>(
        "VexoBase.Core.GameTemplates.Tracing.TracingHint");
    RegisterEnum<PaintMode>({{"Default", 0}, {"Additive", 1}});
    RegisterType<PaintLayer>("PaintLayer");
    RegisterType<VexoBase::Core::GameTemplates::Coloring::ColoringMultipleSprites>(
        "VexoBase.Core.GameTemplates.Coloring.ColoringMultipleSprites");
    RegisterType<VexoBase::Core::GameTemplates::Coloring::ColoringManager>(
        "VexoBase.Core.GameTemplates.Coloring.ColoringManager");
    // Written without a namespace between classes that need the full Coloring path, and with a
    // short string to match.
    RegisterType<ColoringTest>("ColoringTest");
    RegisterType<VexoBase::Core::GameTemplates::Coloring::ColoringGameManager>(
        "VexoBase.Core.GameTemplates.Coloring.ColoringGameManager");
    RegisterType<VexoBase::GameTemplates::ColorByNumber::ColorByNumberManager>(
        "VexoBase.GameTemplates.ColorByNumber.ColorByNumberManager");
    // The pen and the handler of this game come from different branches:
    // GameUtils.Connect_The_Dots with underscores here, GameTemplates.ConnectTheDots without them
    // in the next entry. Neither name can be guessed from the other.
    RegisterType<VexoBase::GameUtils::Connect_The_Dots::Scripts::CTDPen>(
        "VexoBase.GameUtils.Connect_The_Dots.Scripts.CTDPen");
    RegisterType<VexoBase::GameTemplates::ConnectTheDots::Scripts::CTDHandler>(
        "VexoBase.GameTemplates.ConnectTheDots.Scripts.CTDHandler");
    // Zero is Draw and Play is 2, so a mode left at the number 0 is not the one named for playing.
    RegisterEnum<VexoBase::Core::GameTemplates::Maze::MazeGenerator::Mode>({{"Draw", 0}, {"Erase", 1}, {"Play", 2}});
    RegisterType<VexoBase::Core::GameTemplates::Maze::MazeTile>("VexoBase.Core.GameTemplates.Maze.MazeTile");
    RegisterType<VexoBase::Core::GameTemplates::Maze::MazeGenerator>("VexoBase.Core.GameTemplates.Maze.MazeGenerator");
    RegisterType<VexoBase::Core::GameTemplates::Maze::MazeGameManager>(
        "VexoBase.Core.GameTemplates.Maze.MazeGameManager");
    RegisterType<VexoBase::Core::GameTemplates::SlidePuzzle::SlidePuzzleManager>(
        "VexoBase.Core.GameTemplates.SlidePuzzle.SlidePuzzleManager");
    RegisterType<VexoBase::Core::GameTemplates::JigsawPuzzleRandom::JigsawRandomGameManager>(
        "VexoBase.Core.GameTemplates.JigsawPuzzleRandom.JigsawRandomGameManager");
    RegisterType<VexoBase::Core::GameTemplates::JigsawPuzzleRandom::GameInitializer>(
        "VexoBase.Core.GameTemplates.JigsawPuzzleRandom.GameInitializer");
    RegisterType<VexoBase::Core::GameTemplates::JigsawPuzzleParts::JigsawPuzzlePartsManager>(
        "VexoBase.Core.GameTemplates.JigsawPuzzleParts.JigsawPuzzlePartsManager");
    // The header lies in a GameTemplates folder, but neither the namespace nor the string has that
    // level.
    RegisterType<VexoBase::JigsawPuzzleSimple::Scripts::ApplySprites>(
        "VexoBase.JigsawPuzzleSimple.Scripts.ApplySprites");
    RegisterType<VexoBase::GameTemplates::Matching::Scripts::MatchingGameBox>(
        "VexoBase.GameTemplates.Matching.Scripts.MatchingGameBox");
    RegisterType<VexoBase::GameTemplates::Matching::Scripts::MatchingMiniGame>(
        "VexoBase.GameTemplates.Matching.Scripts.MatchingMiniGame");
    // Same and 1To1 are separate components rather than values of one enum, so a further kind of
    // matching game takes a class and a line of its own here.
    RegisterType<VexoBase::GameTemplates::Matching::Scripts::MatchingGameTypeSame>(
        "VexoBase.GameTemplates.Matching.Scripts.MatchingGameTypeSame");
    RegisterType<VexoBase::GameTemplates::Matching::Scripts::MatchingGameType1To1>(
        "VexoBase.GameTemplates.Matching.Scripts.MatchingGameType1To1");
    RegisterType<VexoBase::MainApp::BackPressedRelay>("BackPressedRelay");

    // The framework and the main road.
    RegisterEnum<KidsAppPlugin::Modules::SceneLoadingHandler::LoadingTransitionType>({{"DefaultTransition", 0},
                                                                                      {"FadeTransition", 1},
                                                                                      {"CustomTransition1", 2},
                                                                                      {"CustomTransition2", 3},
                                                                                      {"CustomTransition3", 4},
                                                                                      {"CustomTransition4", 5},
                                                                                      {"CustomTransition5", 6}});
    // Each number identifies a sound, whatever its place in the list. A new sound should take 8,
    // the next free number: one inserted in the middle would shift the sounds after it and change
    // what a stored number means.
    RegisterEnum<KidsAppPlugin::Modules::AudioHandler::CommonSound>({{"MainAppBgMusic", 0},
                                                                     {"PlayButtonClick", 1},
                                                                     {"ButtonClick", 2},
                                                                     {"RightFeedback", 3},
                                                                     {"WrongFeedback", 4},
                                                                     {"ItemPick", 5},
                                                                     {"InGameBGMusic", 6},
                                                                     {"Error", 7}});
    // The values have gaps: 1 and 3 have no word here. LeaderBoard is 4 though it stands third, so
    // the numbers must not be closed up.
    RegisterEnum<KidsAppPlugin::Scripts::BannerAdSizeEnum>(
        {{"Banner", 0}, {"MediumRectangle", 2}, {"LeaderBoard", 4}, {"AdaptiveBanner", 5}});
    // Edges come first, then corners, then the centre, so the row and column sum of
    // AnchorDirection does not work here. TopLeft is 2 rather than 0, and BottomRight 5 rather
    // than 8.
    RegisterEnum<AdPosition>({{"Top", 0},
                              {"Bottom", 1},
                              {"TopLeft", 2},
                              {"TopRight", 3},
                              {"BottomLeft", 4},
                              {"BottomRight", 5},
                              {"Center", 6}});
    RegisterEnum<VexoBase::MainApp::AppOpenType>({{"Home", 0}, {"MoreApps", 1}, {"Intro", 2}});
    RegisterType<PluginManager>("PluginManager");
    // The framework classes sit at different depths in C++: PluginManager needs no namespace,
    // SceneHandler one and AudioHandler three. Their data names are all just the class name, so a
    // move between namespaces touches only the template argument.
    RegisterType<KidsAppPlugin::SceneHandler>("SceneHandler");
    RegisterType<KidsAppPlugin::Modules::AudioHandler::AudioHandler>("AudioHandler");
    RegisterType<KidsAppPlugin::SettingsHandler>("SettingsHandler");
    RegisterType<KidsAppPlugin::TouchBlockHandler>("TouchBlockHandler");
    RegisterType<KidsAppPlugin::PopUpDialogHandler>("PopUpDialogHandler");
    RegisterType<RateUsDialogHandler>("RateUsDialogHandler");
    RegisterType<KidsAppPlugin::Modules::ParentalGate::Scripts::ParentalGateHandler>("ParentalGateHandler");
    RegisterType<KidsAppPlugin::CommonCanvasHandler>("CommonCanvasHandler");
    RegisterType<KidsAppPlugin::Modules::SceneLoadingHandler::LoadingSceneHandler>("LoadingSceneHandler");
    RegisterType<KidsAppPlugin::SceneTransitionEventHandler>("SceneTransitionEventHandler");
    RegisterType<AssetAddressInitHandler>("AssetAddressInitHandler");
    RegisterType<TestingPluginHandler>("TestingPluginHandler");
    RegisterType<KidsAppPlugin::Modules::Utils::PlatformSpecificObject>("PlatformSpecificObject");
    // The root namespace is VexoPlugin here, not the KidsAppPlugin of the lines around it,
    // although the header lies in the KidsAppPlugin folder. The short string hides the difference
    // from data.
    RegisterType<VexoPlugin::Modules::Localization::LocalizedText>("LocalizedText");
    RegisterType<KidsAppPlugin::Modules::AnalyticsService::AnalyticsInitializer>("AnalyticsInitializer");
    RegisterType<KidsAppPlugin::Scripts::AdsHandler>("AdsHandler");
    // The banner, interstitial and rewarded viewers live in three different scopes:
    // KidsAppPlugin::Scripts, no written namespace, and KidsAppPlugin::Modules::Ads. Copying the
    // prefix from one line to the next would not compile.
    RegisterType<KidsAppPlugin::Scripts::BannerAdViewer>("BannerAdViewer");
    RegisterType<InterstitialAdViewer>("InterstitialAdViewer");
    RegisterType<KidsAppPlugin::Modules::Ads::RewardedAdViewer>("RewardedAdViewer");
    RegisterType<KidsAppPlugin::Scripts::PrivacyOptionsButton>("PrivacyOptionsButton");
    RegisterType<KidsAppPlugin::Modules::Ads::SampleAdsView>("SampleAdsView");
    RegisterType<VexoBase::Core::Scripts::MiniGame>("MiniGame");
    // Its partner in name, PopMovingObject, is registered in RegisterHelpers. The strings differ
    // only at the end, in the plural and the word Handler, and content that names both needs both
    // lines.
    RegisterType<VexoBase::GameTemplates::Pop_Moving_Objects::Scripts::PopMovingObjectsHandler>(
        "VexoBase.GameTemplates.Pop_Moving_Objects.Scripts.PopMovingObjectsHandler");
    RegisterType<VexoBase::Core::Scripts::GameSequenceHandler>("GameSequenceHandler");
    RegisterType<VexoBase::Core::Scripts::SceneObjectPool>("SceneObjectPool");
    RegisterType<VexoBase::Core::Scripts::MiniGameAudioHandler>("MiniGameAudioHandler");
    RegisterType<VexoBase::Core::Scripts::LoopingAudio>("LoopingAudio");
    RegisterType<VexoBase::MainApp::SplashSceneHandler>("SplashSceneHandler");
    RegisterType<VexoBase::MainApp::Scripts::HomeScene::HomeSceneHandler>("HomeSceneHandler");
    // This MainApp is not short for VexoBase::MainApp: the function opens only Engine, so the
    // missing VexoBase means another namespace. SubSelectionButton below belongs to it too, while
    // SubSelectionSceneHandler between them does not.
    RegisterType<MainApp::Scripts::SelectionScene::SelectionSceneHandler>("SelectionSceneHandler");
    RegisterType<VexoBase::MainApp::SubSelectionSceneHandler>("SubSelectionSceneHandler");
    RegisterType<MainApp::Scripts::SubSelectionScene::SubSelectionButton>("SubSelectionButton");
    RegisterType<VexoBase::MainApp::GameLoader>("GameLoader");
    // The Old handlers are registered beside SelectionSceneHandler and SubSelectionSceneHandler,
    // so data may name either generation. Removing these lines would take the names away from any
    // scene that still uses them.
    RegisterType<VexoBase::MainApp::OldSelectionSceneHandler>("OldSelectionSceneHandler");
    RegisterType<VexoBase::MainApp::OldSubSelectionSceneHandler>("OldSubSelectionSceneHandler");
    RegisterType<VexoBase::MainApp::SelectionButtonHandler>("SelectionButtonHandler");
    // Not the SubSelectionButton registered a few lines up, which comes from the other MainApp
    // namespace; the word Handler is all that separates the two in data.
    RegisterType<VexoBase::MainApp::SubSelectionButtonHandler>("SubSelectionButtonHandler");
    RegisterType<KidsAppPlugin::Modules::AnalyticsService::Analytics::AppUsageDataHandler>("AppUsageDataHandler");
    RegisterType<KidsAppPlugin::Modules::MoreApps::MoreAppsHandler>("MoreAppsHandler");
    // Two classes share this name. The one found without a namespace takes the short string, and
    // the one from VexoBase takes "VexoBase.MoreAppsScrollHandler" in the next entry.
    RegisterType<MoreAppsScrollHandler>("MoreAppsScrollHandler");
    // The string is a shortened form and not the full path of the class: MainApp, Modules,
    // MoreApps and Scripts are left out. Data has to use exactly this text, even though most
    // dotted names here spell out every level.
    RegisterType<VexoBase::MainApp::Modules::MoreApps::Scripts::MoreAppsScrollHandler>(
        "VexoBase.MoreAppsScrollHandler");
    RegisterType<VexoBase::MainApp::Modules::MoreApps::Scripts::FloatingMoreAppsHandler>("FloatingMoreAppsHandler");
    RegisterType<VexoBase::MainApp::Modules::MoreApps::Scripts::MoreAppsScreenHandler>("MoreAppsScreenHandler");
    // App is singular in this name and plural in MoreAppsScreenHandler just above, and Scene
    // stands where that has Screen. They are two types.
    RegisterType<MoreAppSceneHandler>("MoreAppSceneHandler");
    RegisterEnum<QRV::GameUtils::ExtendedSafeArea::SafeAreaType>({{"FullScreen", 0}, {"Width", 1}, {"Height", 2}});
    RegisterType<QRV::GameUtils::ExtendedSafeArea>("ExtendedSafeArea");
    // SafeHeightArea and SafeWidthArea are component types of their own, whereas ExtendedSafeArea
    // has Width and Height as values of its enum. The engine's plain SafeArea, registered earlier,
    // is a further one.
    RegisterType<SafeHeightArea>("SafeHeightArea");
    RegisterType<SafeWidthArea>("SafeWidthArea");
    // Bottom is 1 here but 2 in AnchorToSide::AnchorY, which has Middle in between. Left and Right
    // follow as 2 and 3, so this one list covers all four sides.
    RegisterEnum<DirectionalSafeArea::Type>({{"Top", 0}, {"Bottom", 1}, {"Left", 2}, {"Right", 3}});
    RegisterType<DirectionalSafeArea>("DirectionalSafeArea");

    RegisterType<SoftShadowInteraction>("SoftShadowInteraction");
    // The helpers sit in an unnamed namespace and can be called from this file alone, so these
    // calls are what makes them run. A new helper has to be added here, or the components it
    // registers stay unknown by name. They take no arguments and return nothing, and all of them
    // finish before the constructor goes on to load the first scene.
    RegisterMarketAndProduce();
    RegisterKit();
    RegisterHelpers();
    RegisterDressingFishingAndPaying();
    RegisterBehaviours();
    RegisterSuperMarket();
}

}  // namespace App
