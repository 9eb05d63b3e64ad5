/*
 * Builds the table before play. Init stores the shared data, fills the ball lists from a saved
 * level or from the ball models placed in the scene, and then links balls, pockets and the input
 * driver back to this controller. GetBall makes each ball from a prefab and leaves it without an
 * active body until a shot needs one. The lookups by id and the test for positions on the table
 * serve the other parts of the controller.
 */
#include "table/cue/CueController.h"

#include "data/DataMgr.h"
#include "framework/localization/FormatText.h"
#include "framework/pools/PoolHelper.h"
#include "table/GameResponse.h"
#include "table/cue/CueFSMController.h"
#include "table/setup/MenuControllerGenerator.h"
#include "table/view/BallRenderer.h"

namespace Game {
namespace {

constexpr float kShadowSize = 2.4F;
constexpr Vec3 kFlatOnCloth{90, 0, 0};

} // namespace

GameResponse& CueController::Facade() {
    return *GameResponse::Instance();
}

std::string CueController::Word(int id) {
    return DataMgr::Instance()->GameWordInfo().GetWordMsgByID(id);
}

std::string CueController::Word(int id, std::string_view argument) {
    return FormatText(Word(id), {std::string(argument)});
}

void CueController::OnActivated() {
    Facade().OnGameInit();
}

void CueController::Init(CueControllerData& data) {
    // Stored before anything else, since the methods called below work on the same data through
    // Data(). With no menu controller this is all that Init does.
    cueControllerData = &data;
    if (!MenuControllerGenerator::controller()) {
        return;
    }
    data.currentCamera = data.camera2D;
    data.m_gpInfo = DataMgr::Instance()->GameLevelInfo();
    if (data.m_gpInfo) {
        // Progress is saved only for a game that came from level data, not for one built from the
        // scene's models.
        data.canSaveProgress = true;
        InitBall(*data.m_gpInfo);
        InitGameDataFromeSaveProgress(*data.m_gpInfo);
        UpdateUI(*data.m_gpInfo);
    } else {
        InitOrigiBall();
    }
    AttachController();

    data.mainBallMask = Layers::Mask({kMainBallLayer});
    data.ballMask = Layers::Mask({kBallLayer});
    data.wallMask = Layers::Mask({kWallLayer});
    // The cue ball has a layer of its own that is not in this mask, which lets aim casts start at
    // the cue ball without hitting it.
    data.wallAndBallMask = data.wallMask | data.ballMask;
    // Two radii is the distance between the centres of two touching balls.
    data.hitDistance = 2 * data.ballRadius;
    if (const Ref<Renderer> ghost = data.collisionSphere->FindComponent<Renderer>()) {
        ghost->material()->texture = Texture::Load(data.collisionBall);
    }
    PreLoadEff();
}

void CueController::InitBall(const LevelInfo& levelInfo) {
    for (const BallInfo& ball : levelInfo.balls) {
        // The height given here is ignored, as GetBall sets it from the radius.
        AddBall(ball.ballId, {ball.posX, 0, ball.posZ}, ball.ballType);
    }
    CheckWhiteBall();
}

// Numbers the models in the order in which they are found, inactive ones included, so their order
// in the scene decides each ball's id and with it its type and picture.
void CueController::InitOrigiBall() {
    int id = 0;
    for (const auto& model :
         Data().ballsParent->FindComponentsInChildren<BallController>(Inactive::Include)) {
        model->id = id++;
        model->ballType = BallType::BallID_To_BallType(model->id);
        AddBall(model->id, model->Position(), model->ballType);
    }
    CheckWhiteBall();
}

void CueController::AddBall(int id, Vec3 position, int type) {
    CueControllerData& data = Data();
    const Ref<BallController> ball = GetBall(id, position, type);
    // Both lists start out the same; ballsCount follows the starting list, so it does not shrink
    // when a ball leaves ballControllers.
    data.ballControllers.push_back(ball);
    data.startBallControllers.push_back(ball);
    data.ballsCount = static_cast<int>(data.startBallControllers.size());
}

void CueController::CheckWhiteBall() {
    CueControllerData& data = Data();
    // GetBall sets this when it makes a white ball, so a level that lists its own cue ball needs
    // no second one.
    if (data.ballController) {
        return;
    }
    AddBall(kCueBallId, data.mainBallPoint->Position(), BallType::white);
    for (BallList* list : {&data.ballControllers, &data.startBallControllers}) {
        // AddBall appends, while the cue ball belongs at the front: 1, 2, 3, W becomes W, 1, 2, 3
        // with the others still in order.
        std::rotate(list->begin(), list->end() - 1, list->end());
    }
}

Ref<BallController> CueController::GetBall(int Id, Vec3 Pos, int BallType) {
    CueControllerData& data = Data();
    const Ref<SceneObject> object = Instantiate(data.ballControllerPrefab->sceneObject(), data.ballsParent);
    object->SetName(fmt::format("Ball_{}", Id));
    // One radius up, the ball rests on a cloth at local height 0. The scale below is the diameter,
    // so radius 0.5 gives scale 1.
    object->SetLocalPosition({Pos.x, data.ballRadius, Pos.z});
    object->SetLocalScale(Vec3(2 * data.ballRadius));
    object->Require<BallRenderer>()->SetPicture(data.ballTextures.at(static_cast<std::size_t>(Id)));

    const Ref<BallController> ball = object->Require<BallController>();
    ball->id = Id;
    ball->ballType = BallType;
    // The parameter has the same name as the type, but a name before :: is looked up without
    // regard to variables, so BallType::white still means the type's member.
    ball->isMain = BallType == BallType::white;
    ball->isBlack = BallType == BallType::black;
    ball->cueController = this;
    object->SetLayer(Layers::Find(ball->isMain ? kMainBallLayer : kBallLayer));
    if (ball->isMain) {
        data.ballController = ball;
    } else if (ball->isBlack) {
        data.black_ballController = ball;
    }

    ball->bodyInitializer = object->AddComponent<BodyInitializer>();
    ball->bodyInitializer->InitializeBodies();
    // Balls at rest have no active body. ActiveMainBall_AndTargetBall and ActiveOther bring the
    // bodies back, and OnShowLineAndSphere removes them again.
    ball->bodyInitializer->DeActivate();
    if (ball->ballShadow) {
        // Under a parent of its own the shadow does not turn with the rolling ball; UpdateShadow
        // then places it.
        ball->ballShadow->SetParent(data.ballsShadowParent);
        ball->ballShadow->SetEuler(kFlatOnCloth);
        ball->ballShadow->SetLocalScale(Vec3(kShadowSize));
        ball->UpdateShadow();
    }
    return ball;
}

// Runs after the balls have been made, because it walks ballControllers; a ball added later would
// have no controller in its bodyInitializer.
void CueController::AttachController() {
    const CueControllerData& data = Data();
    for (const Ref<BallController>& ball : data.ballControllers) {
        ball->bodyInitializer->cueController = this;
    }
    for (const Ref<HolleController>& pocket : data.HolleControllers) {
        pocket->cueController = this;
    }
    if (data.cueFSMController) {
        data.cueFSMController->cueController = this;
    }
}

void CueController::PreLoadEff() const {
    constexpr int kOnePerPocket = 6;
    constexpr int kOnePerTarget = 8;
    const CueControllerData& data = Data();
    for (const std::string& path : {data.dbHoleEff, data.dbBallEff, data.dbHoleEff2, data.ballInHoleEff}) {
        PoolHelper::PreLoad(path, kOnePerPocket);
    }
    PoolHelper::PreLoad(data.targetBallEff, kOnePerTarget);
}

void CueController::InitGameDataFromeSaveProgress(const LevelInfo& gpInfo) {
    CueControllerData& data = Data();
    data.levelSetInfo = DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(gpInfo.id);
    // Without a table entry the counters, score and round keep their values, and IsShotLevel and
    // IsTimeLevel are both false.
    if (data.levelSetInfo == nullptr) {
        Log::Info("没有关卡数据表");
        return;
    }
    data.cueNumber = gpInfo.CueNumber;
    // The same time is held three ways: cuePlayTime runs down in fractions, cuePlayTime_ in whole
    // seconds, and playTime keeps the starting amount for ReportTime.
    data.cuePlayTime = static_cast<float>(gpInfo.Cuetime);
    data.cuePlayTime_ = gpInfo.Cuetime;
    data.playTime = gpInfo.Cuetime;
    data.SetScore(gpInfo.CueScore);
    // Rounds count from 1, which DoubleHoleId depends on, so a saved 0 is raised.
    data.roundNumber = std::max(gpInfo.CueRound, 1);
}

// An unknown id, such as kNoPocket, gives null, which callers must test for.
Ref<HolleController> CueController::GetHoleById(int holeId) const {
    const auto& pockets = Data().HolleControllers;
    const auto found = std::ranges::find(pockets, holeId, [](const auto& pocket) { return pocket->id; });
    return found != pockets.end() ? *found : nullptr;
}

Ref<Target> CueController::GetTargetById(int holeId) const {
    const auto& targets = Data().targetsAI;
    const auto found = std::ranges::find(targets, holeId, [](const auto& target) { return target->holeID; });
    return found != targets.end() ? *found : nullptr;
}

// The table is centred on the origin, and the limit is drawn in by a radius so that the whole ball
// fits: width 10 and radius 0.5 allow x from -4.5 to 4.5.
bool CueController::IsInerTable(float x, float z) const {
    const float radius = Data().ballRadius;
    return std::abs(x) <= tableWidth / 2.0F - radius && std::abs(z) <= tableHigh / 2.0F - radius;
}

} // namespace Game
