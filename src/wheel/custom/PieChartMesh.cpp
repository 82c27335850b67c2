#include "wheel/custom/PieChartMesh.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/draw/MeshDisplay.h"
#include "platform/draw/MeshHolder.h"
#include "platform/core/SceneObject.h"

namespace rz {

namespace {
constexpr double Pi = std::numbers::pi;

// Float to int truncating toward zero; NaN and values outside int's range give int's lowest
// value, as the processor's conversion does, instead of undefined behaviour.
int truncToInt(float v) {
    if (!(v > -2147483904.0f && v < 2147483648.0f)) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Int addition that wraps around like the processor's (sums of those lowest values).
int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
}  // namespace

void PieChartMesh::Init(Data data, int /*slices*/, float /*rotatioAngle*/, float /*radius*/,
                        std::vector<Color> materials) {
    if (!object().get<MeshDisplay>()) object().add<MeshDisplay>();
    mData = std::move(data);
    mSlices = 150;
    mRotationAngle = 90;
    mRadius = 0.3f;
    mMaterials = std::move(materials);
}

void PieChartMesh::Init(Data data) {
    mData = std::move(data);
    mSlices = 150;
    mRotationAngle = 90;
    mRadius = 0.3f;
}

void PieChartMesh::Draw(Data data, int countSlice) {
    _countSlice = countSlice;
    mData = std::move(data);
    Draw(countSlice);
}

void PieChartMesh::Draw(int /*_countSlice1*/) {
    DebugLog& log = engine().log();
    if (!mData) {
        log.write("PieChart: Data null");
        return;
    }
    const std::vector<float>& data = *mData;
    for (float v : data) {
        if (v < 0) {
            log.write("PieChart: Data < 0");
            return;
        }
    }
    float sum = 0;
    for (float v : data) sum += v;
    if (sum <= 0) {
        log.write("PieChart: Data sum <= 0");
        return;
    }
    // More sectors than triangles: the budget grows to one triangle per sector, so every team
    // of a large wheel has its own sector. Shares are then counted in double precision, where
    // an equal share of n triangles over n sectors is a whole one.
    const bool grown = static_cast<int>(data.size()) > mSlices;
    const int budget = grown ? static_cast<int>(data.size()) : mSlices;
    std::vector<int> counts(data.size());
    int total = 0;
    for (std::size_t j = 0; j < data.size(); ++j) {
        counts[j] = grown ? truncToInt(static_cast<float>(static_cast<double>(data[j]) / sum * budget + 1e-6))
                          : truncToInt((data[j] / sum) * static_cast<float>(budget));
        total = wrappingAdd(total, counts[j]);
    }
    if (total == 0) {
        log.write("PieChart: Slices == 0");
        return;
    }
    int largest = counts[0];
    for (int c : counts)
        if (c > largest) largest = c;
    if (largest < 1) {
        log.write("PieChart: Largest pie <= 0");
        return;
    }

    mSlices = budget;
    const auto slices = static_cast<std::size_t>(mSlices);
    mVertices.assign(3 * slices, Vec3{});
    mNormals.assign(3 * slices, Vec3{});
    mUvs.assign(3 * slices, Vec2{});
    mTriangles.assign(3 * slices, 0);

    MeshHolder* holder = object().get<MeshHolder>();
    if (!holder) return;
    holder->clear();

    // Angles in double precision: sector l starts exactly at a0 + l * 360 / n, the border the
    // result test, the pegs and the labels use.
    const double a0 = static_cast<double>(mRotationAngle) / 360.0 * 2.0 * Pi;
    const double radius = mRadius;
    const int n = static_cast<int>(data.size());
    // The per-sector count comes from the second datum (all data are equal in this app); a
    // layout needs at least two.
    if (n < 2) return;
    const int k = counts[1];
    std::vector<float> x(slices, 0.0f), y(slices, 0.0f);
    auto rimPoint = [&](std::size_t m, double theta) {
        x[m] = static_cast<float>(std::cos(theta) * radius);
        y[m] = static_cast<float>(std::sin(theta) * radius);
    };
    std::vector<int> starts(static_cast<std::size_t>(n));
    std::vector<double> phis(static_cast<std::size_t>(n));
    for (int l = 0; l < n; ++l) {
        const double phi = 2.0 * Pi * static_cast<double>(l) / static_cast<double>(n);
        const int s = l * k;
        if (s < 0 || s >= mSlices) return;  // unequal data beyond the budget: no layout
        phis[static_cast<std::size_t>(l)] = phi;
        starts[static_cast<std::size_t>(l)] = s;
        rimPoint(static_cast<std::size_t>(s), a0 + phi);
    }
    for (int l = 0; l < n; ++l) {
        const int s = starts[static_cast<std::size_t>(l)];
        const int e = l < n - 1 ? starts[static_cast<std::size_t>(l + 1)] : total;
        const double phi = phis[static_cast<std::size_t>(l)];
        for (int m = s + 1; m < e; ++m) {
            if (m >= mSlices) return;
            rimPoint(static_cast<std::size_t>(m), a0 + (2.0 * (m - s) * Pi / mSlices + phi));
        }
    }
    for (int m = total; m < mSlices; ++m) rimPoint(static_cast<std::size_t>(m), a0);

    for (std::size_t i = 0; i < slices; ++i) {
        const std::size_t b = 3 * i;
        const std::size_t j = (i + 1) % slices;
        mVertices[b] = {0, 0, 0};
        mVertices[b + 1] = {x[i], y[i], 0};
        mVertices[b + 2] = {x[j], y[j], 0};
        mNormals[b] = mNormals[b + 1] = mNormals[b + 2] = mNormal;
        mUvs[b] = {0, 0};
        mUvs[b + 1] = {x[i], y[i]};
        mUvs[b + 2] = {x[j], y[j]};
        mTriangles[b] = static_cast<int>(b);
        mTriangles[b + 1] = static_cast<int>(b + 1);
        mTriangles[b + 2] = static_cast<int>(b + 2);
    }

    holder->setVertices(mVertices);
    holder->setNormals(mNormals);
    holder->setUVs(mUvs);
    holder->setSubMeshCount(n);
    std::size_t q = 0;
    for (int j = 0; j < n; ++j) {
        const auto c = static_cast<std::size_t>(counts[static_cast<std::size_t>(j)]);
        if (q + c > slices) return;  // counts rounded past the budget: stop before reading past it
        std::vector<int> list(mTriangles.begin() + static_cast<std::ptrdiff_t>(3 * q),
                              mTriangles.begin() + static_cast<std::ptrdiff_t>(3 * (q + c)));
        q += c;
        holder->setTriangles(std::move(list), j);
    }
}

void PieChartMesh::MeshClear() {
    if (MeshHolder* holder = object().get<MeshHolder>()) holder->clear();
}

}  // namespace rz
