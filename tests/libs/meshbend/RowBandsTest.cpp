#include "RowBands.h"

#include "GridSession.h"
#include "Published.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace {

struct Products
{
    std::vector<std::int16_t> map;
    std::vector<int> preview;
};

// A keystone corner, then an inner point dragged across its neighbours so that cells fold over
// each other, where the cell a search starts from decides the cell it finds.
Products EditWith(int workers)
{
    meshbend::SetRowWorkers(workers);
    Products products;
    {
        GridSession session;
        session.Drag({1, 1}, {{21, 13}, {41, 26}});
        session.Drag({200, 180}, {{230, 200}, {262, 231}});
        session.Drag({400, 100}, {{380, 140}, {330, 190}});
        for (const float y : {LatticeY(6), LatticeY(9), LatticeY(12), LatticeY(15)}) {
            session.Drag({LatticeX(1), y}, {{-4, y + 3}});
        }
        products.map = published::Map(session.Channel());
        const int* preview = grid_rec_dll[session.Channel()];
        products.preview.assign(preview,
                                preview + MESHBEND_PREVIEW_WIDTH * MESHBEND_PREVIEW_HEIGHT * 3);
    }
    meshbend::SetRowWorkers(0);
    return products;
}

} // namespace

// Bands of rows on several threads give the map and the preview that one pass down the rows
// gives, byte for byte, with bands of unequal height too.
TEST(MeshbendRowBands, AnyNumberOfBandsGivesTheSingleThreadProducts)
{
    const Products single = EditWith(1);
    for (const int workers : {2, 3, 7, meshbend::kMostRowWorkers}) {
        const Products banded = EditWith(workers);
        EXPECT_EQ(banded.map, single.map) << workers;
        EXPECT_EQ(banded.preview, single.preview) << workers;
    }
}

// Every row is handed out once, whatever the count asked for.
TEST(MeshbendRowBands, BandsCoverEveryRowOnce)
{
    for (const int workers : {-1, 1, 5, 8, 100}) {
        meshbend::SetRowWorkers(workers);
        for (const int rows : {1, 3, 360}) {
            std::vector<std::atomic<int>> seen(static_cast<std::size_t>(rows));
            meshbend::ForEachRowBand(rows, [&seen](int first, int last) {
                for (int row = first; row <= last; ++row) {
                    seen[std::size_t(row - 1)].fetch_add(1);
                }
            });
            for (int row = 0; row < rows; ++row) {
                EXPECT_EQ(seen[std::size_t(row)].load(), 1) << workers << " " << rows << " " << row;
            }
        }
    }
    meshbend::SetRowWorkers(0);
    EXPECT_GE(meshbend::RowWorkers(), 1);
    EXPECT_LE(meshbend::RowWorkers(), meshbend::kMostRowWorkers);
}
