/*
 * Checks the geometry under the game world: points, oriented positions, polygons, footprints,
 * paths and roads. Most tests are short tables of inputs and results that fix what happens on
 * borders, beyond the ends and with degenerate input. Paths build on points and positions, baked
 * paths sample a path into records, and the road search picks a place on a list of paths, so the
 * later tests rest on what the earlier ones establish.
 */
#include "Field.h"
#include "base/Error.h"
#include "world/paths/PathBaked.h"
#include "world/paths/Roads.h"

namespace world {
namespace {

using base::PI;

// Sets the angles directly and not through a direction vector, so an angle beyond a full turn is
// kept as given.
Position3D facing(const Point3D& point, double alpha, double tau = 0) {
    Position3D position(point);
    position.setAlphaTau(alpha, tau);
    return position;
}

TEST(Point3D, RangeTestsAreStrict) {
    const Point3D origin;
    // This distance leaves out the height and gives 5, while the cubic one includes it: the root
    // of 9 + 16 + 144 is 13.
    EXPECT_EQ(origin.distanceSquareTo({3, 4, 12}), 5);
    EXPECT_EQ(origin.distanceCubicTo({3, 4, 12}), 13);
    EXPECT_FALSE(origin.distanceLess({3, 4, 0}, 5));
    EXPECT_TRUE(origin.distanceLess({3, 4, 0}, 5.001));
    // The height counts here: 6 straight up is out of a range of 5.
    EXPECT_FALSE(origin.distanceLess({0, 0, 6}, 5));
    // The larger bound comes first, and a point exactly on the inner bound of 2 is outside.
    EXPECT_FALSE(origin.distanceBeetween({2, 0, 0}, 5, 2));
    EXPECT_TRUE(origin.distanceBeetween({3, 0, 0}, 5, 2));
}

TEST(Position3D, KeepsItsHeadingUntilTheDirectionChanges) {
    Position3D position = facing({}, 7);
    EXPECT_EQ(position.getAlpha(), 7);
    position.setDirection(position.direction());
    // The angle is worked out anew from the vector, which knows no full turns, so 7 becomes about
    // 0.717.
    EXPECT_NEAR(position.getAlpha(), 7 - 2 * PI, 1e-12);
    position.setDirectionByPoint({});
    EXPECT_NEAR(position.getAlpha(), 7 - 2 * PI, 1e-12) << "its own point gives no new direction";
    EXPECT_DOUBLE_EQ(Position3D::normalizeAlpha(10), 3.716814692820414);
    EXPECT_DOUBLE_EQ(Position3D::normalizeAlpha(-4), 2.283185307179586);
}

TEST(Position3D, PlacesOffsetsInItsFrameAndTakesThemBack) {
    EXPECT_THAT(facing({1, 2, 3}, PI / 2).transformedSumVector({1, 0, 0}), isAt(1, 3, 3));
    // A positive tau tips the front down, so an offset straight ahead ends up below the start.
    EXPECT_THAT(facing({}, 0, 0.5).transformedSumVector({1, 0, 0}), isAt(std::cos(0.5), 0, -std::sin(0.5)));
    const Position3D frame = facing({4, -2, 1}, 2, 0.3);
    // Putting a position into the frame and taking it out again must give back both the point and
    // its own heading.
    const Position3D back = frame.transformedSum(facing({1, 2, 3}, 0.5)).transformedSubstract(frame);
    EXPECT_THAT(back, isAt(1, 2, 3));
    EXPECT_NEAR(back.getAlpha(), 0.5, 1e-12);
}

TEST(Polygon, ContainsItsFarEdgesOnlyAndMeasuresInWholeNumbers) {
    const Polygon square({{76.7, 0}, {124.7, 0}, {124.7, 10}, {76.7, 10}});
    // The edges at the larger x and y belong to the square, those at the smaller ones do not. Two
    // squares that share an edge therefore never both claim a point on it.
    EXPECT_TRUE(square.insidePolygon(124.7, 5) && square.insidePolygon(100, 10));
    EXPECT_FALSE(square.insidePolygon(76.7, 5) || square.insidePolygon(100, 0));
    EXPECT_FALSE(Polygon({{0, 0}, {5, 5}}).insidePolygon(1, 2));
    // The exact middle is 100.7, but the result is the whole number 100.
    EXPECT_EQ(square.center(), (Point2D{100, 5}));
    EXPECT_EQ(square.rect().width, 48);
    // Each pair after the first is an offset from the point before, so 5,5 leads to 15,25. The
    // closing pair adds no point.
    EXPECT_THAT(Polygon::fromString("m10,20 5,5 1,-1").pointList(),
                testing::ElementsAre(Point2D{10, 20}, Point2D{15, 25}));
}

TEST(Dimensions, MeasuresToTheEdgeInEachDirection) {
    const Dimensions footprint(2, 1, 2);
    // The footprint reaches 2 to the front but 1 to the sides and to the back.
    for (const auto& [angle, distance] : {std::pair{0.0, 2}, {PI / 2, 1}, {-PI / 2, 1}, {PI, 1}})
        EXPECT_NEAR(footprint.getDistanceToEdge(angle), distance, 1e-12);
}

TEST(Path, LooksUpByClampedDistanceAndGivesABorderToTheLaterPiece) {
    // The repeated point makes a piece of no length, which must disturb neither the total of 5 + 5
    // nor the lookups.
    const Point3D points[] = {{0, 0, 0}, {3, 4, 0}, {3, 4, 0}, {3, 9, 0}};
    const Path path = Path::createByPoints(points);
    EXPECT_EQ(path.length(), 10);
    EXPECT_THAT(path.getPoint(2.5), isAt(1.5, 2));
    EXPECT_THAT(path.getPoint(-1), isAt(0, 0));
    // Not a number is treated like a distance before the start.
    EXPECT_THAT(path.getPoint(base::NOT_A_NUMBER), isAt(0, 0));
    EXPECT_THAT(path.getPoint(70), isAt(3, 9));
    EXPECT_DOUBLE_EQ(path.getPoint(4.9).getAlpha(), std::atan2(4, 3));
    // Exactly at 5 the second piece already counts, so the heading is straight along +y.
    EXPECT_DOUBLE_EQ(path.getPoint(5).getAlpha(), PI / 2);
}

TEST(Path, CurvesLanesAndTransforms) {
    EXPECT_NEAR(Path({10, 0, 0}).addSegment(CubicBezier{{10, 5.5, 0}, {5.5, 10, 0}, {0, 10, 0}}).length(), 15.7001,
                5e-5);
    const Point3D corner[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // Rounding the corner by 2 leaves two straight parts of 8 and a curve a fifth the size of the
    // one above.
    EXPECT_NEAR(Path::createByPoints(corner, 2).length(), 16 + 15.7001 / 5, 1e-4);

    const auto lane = Path::createByPoints(corner).getEquidistantPath(2).approximatedSegments();
    EXPECT_THAT(lane[0].start, isAt(0, 2));
    // Each piece is shifted by itself and not joined at the corner, so the two lanes cross at (8,
    // 2).
    EXPECT_THAT(lane[1].start, isAt(8, 0));
    EXPECT_THAT(lane[1].end, isAt(8, 10));
    EXPECT_TRUE(lane[0].hasIntersection(lane[1]));
    EXPECT_FALSE(lane[0].hasIntersection(Polyline({0, 0, 0}, {4, 0.5, 0})));

    // The turn comes before the move: (1, 0) becomes (0, 1) and then (5, 1).
    EXPECT_THAT(Path({}).addSegment(Line{{1, 0, 0}}).transform(PI / 2, {5, 0, 0}).lastPoint(), isAt(5, 1));
    // The search answers in whole units, so 2.6 gives 3, and a road of 0.8 is too short for any
    // answer.
    EXPECT_EQ(straightRoad({}, {5, 0, 0})->getClosestPathDistance({2.6, 1, 0}), 3);
    EXPECT_EQ(straightRoad({}, {0.8, 0, 0})->getClosestPathDistance({}), std::nullopt);
}

TEST(PathBaked, SamplesTheMiddleOfEachStretch) {
    // There is one record for each tenth, taken at its middle, and one for the end. A length of 1
    // gives 10 + 1 records, and a lookup at 0.099 falls in the first tenth and returns 0.05.
    // Lookups beyond the ends are clamped.
    const struct {
        double length;
        std::size_t records;
        double lookup;
        double x;
    } cases[] = {{0, 1, 5, 0},  {1, 11, 0.099, 0.05},   {1, 11, -3, 0.05},
                 {1, 11, 1, 1}, {1.06, 12, 1.06, 1.05}, {150, 1501, 200, 150}};
    for (const auto& [length, records, lookup, x] : cases) {
        const auto baked = PathBaked::bakeFromPath(*straightRoad({}, {length, 0, 0}));
        EXPECT_EQ(baked.rawData().size(), records * PathBaked::BYTES_PER_POINT) << length;
        EXPECT_THAT(baked.getPoint(lookup), isAt(x, 0, 0, 1e-6)) << length;
    }
}

TEST(PathBaked, StoresBigEndianFloatsAndRefusesTooFew) {
    const base::Bytes raw = PathBaked::bakeFromPath(*straightRoad({}, {1, 0, 0})).rawData();
    EXPECT_THAT(base::Bytes(&raw[84], &raw[88]), testing::ElementsAre(0x3E, 0xB3, 0x33, 0x33));
    // The lookup at 0.3 returns the middle of its tenth, 0.35, as nearly as a float can hold it.
    EXPECT_EQ(PathBaked::fromRawData(raw, 1).getPoint(0.3).x, 0.3499999940395355);
    // The data has the 11 records of a road of length 1, too few for 1.2.
    EXPECT_THROW(static_cast<void>(PathBaked::fromRawData(raw, 1.2)), base::Error);
}

TEST(Roads, TheNearestPositionFacesEitherWayButAlwaysAlongItsRoad) {
    const PathList roads{straightRoad({0, 50, 0}, {20, 50, 0}), straightRoad({0, 0, 0}, {0, 20, 0})};
    base::Random random(1);
    std::set<double> directions;
    // The heading is drawn at random, so several tries are needed to see both; the fixed seed
    // keeps the outcome the same on every run.
    for (int i = 0; i < 20; ++i) {
        const Position3D middle = getClosestPathPosition(roads, {3, 7.2, 0}, random);
        EXPECT_THAT(middle, isAt(0, 7));
        directions.insert(std::round(middle.direction().y));
        EXPECT_THAT(getClosestPathPosition(roads, {0, -9, 0}, random).direction(), isAt(0, 1));
    }
    EXPECT_THAT(directions, testing::ElementsAre(-1, 1));
    // Without roads the point itself comes back.
    EXPECT_THAT(getClosestPathPosition({}, {3, 4, 0}, random), isAt(3, 4));
}

} // namespace
} // namespace world
